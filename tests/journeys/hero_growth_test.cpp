#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/app/journey.h"

#include "model/core/character_vo.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/mall/mall_routes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "protocol/p12.pb.h"
#include "screens/hero/character_skill_view.h"
#include "screens/hero/evolution_tip_view.h"
#include "screens/hero/evolution_view.h"
#include "screens/hero/hero_extract_soul_panel.h"
#include "screens/hero/hero_info_view.h"
#include "screens/hero/hero_list_view.h"
#include "screens/hero/hero_main_panel.h"
#include "screens/hero/hero_single_list_view.h"
#include "screens/hero/hero_soul_item.h"
#include "screens/hero/hero_tab_view.h"
#include "screens/hero/level_up_view.h"
#include "screens/hero/partner_skill_view.h"
#include "screens/hero/skill_fit_view.h"
#include "screens/hero/train_view.h"
#include "ui/lists/circle_list_view.h"

namespace gm::Hero {
namespace {

/// The demo's growth on the hero screen, by taps: from the HUD's hero button to the screen, then a head of the strip.
struct HeroGrowthJourney : test::Journey {
    static HeroDataProxy& heroes() { return fw::getDataProxy<HeroDataProxy>(); }
    static HeroMainPanel& screen() { return *HERO_MAIN_PANEL.find<HeroMainPanel>(); }

    void openTheHeroScreen() {
        signIn("demo");
        step(1);
        tap("hero");
        awaitView(HERO_LIST_VIEW.name);
        step(1);
        // The protagonist's card comes first, then the heroes'.
        const HeroPtr first = HERO_LIST_VIEW.find<ListView>()->heroList().at(1);
        tap(heroes().getHeroNameByTemplateId(first->templateId));
        awaitView(HERO_MAIN_PANEL.name);
        step(1);
    }

    /// Taps the head of the first member of the strip that passes the test, scrolling the row of heads to it.
    void tapHeadWhere(const std::function<bool(const Fighter&)>& wanted) {
        const auto& strip = *screen().strip();
        for (int index = 1; index <= strip.memberCount(); ++index) {
            if (!strip.memberAt(index) || !wanted(*strip.memberAt(index))) continue;
            const auto& heads = strip.getHeroList();
            heads->jumpToItemByIndex(index);
            step(0.5);
            pilot::tap(*heads->getItemByIndex(index)->child("cellBg"));
            step(0.5);
            return;
        }
        throw pf::Error("no such member in the strip");
    }

    /// Taps the middle of a widget that the screen shows, whatever covers its own picture.
    void touch(std::string_view what) {
        await(what, [&] { return pilot::findOnScreen(what) != nullptr; });
        const pf::Rect box = pilot::findOnScreen(what)->worldBox();
        pilot::tapAt(box.origin() + box.size().center());
        step(0.5);
    }

    static HeroPtr heroOf(const Fighter& fighter) {
        return fighter.isMe() ? nullptr : heroes().getHeroById(fighter.id());
    }

    /// A purple hero of one star, free to evolve or to be fed.
    static bool isFreePurple(const Fighter& one) {
        const HeroPtr hero = heroOf(one);
        return hero && hero->star == 1 && hero->quality == 4 && hero->contractOwner.isZero() && hero->position == 0;
    }

    /// Taps the card of the first hero in the open picker that passes the test; false when it offers none.
    bool pickWhere(const std::function<bool(const HeroPtr&)>& wanted) {
        const auto picker = HERO_SINGLE_LIST_VIEW.find<Common::HeroSingleListView>();
        const HeroList& offered = picker->heroes();
        const auto found = std::ranges::find_if(offered, wanted);
        if (found == offered.end()) return false;
        const int index = static_cast<int>(found - offered.begin()) + 1;
        picker->list()->jumpToItemByIndex(index);
        step(0.5);
        pilot::tap(
            *std::dynamic_pointer_cast<pf::Widget>(picker->list()->getItemByIndex(index)->findDescendant("backPic")));
        step(0.5);
        return true;
    }

    /// Presses a potion of the level-up list (1-based) briefly, as a tap.
    void tapPotion(LevelUpView& tab, int position) {
        const pf::Widget& potion = *tab.getListView()->getItemByIndex(position)->child<pf::Widget>("guang");
        const pf::Vec2 at = potion.toWorld(potion.size().center());
        pilot::pressAt(at);
        step(0.1);
        pilot::releaseAt(at);
        step(0.5);
    }
};

TEST_F(HeroGrowthJourney, LearnsAHeroSkillOnceAndFiveTimesThenDismissesTheWhiteSpares) {
    openTheHeroScreen();
    tapHeadWhere([](const Fighter& one) {
        const HeroPtr hero = heroOf(one);
        return hero && hero->star >= 2 && !hero->skills.empty() && hero->skills.front().skill_id % 100 < 5;
    });
    tap("技能");
    awaitView(PARTNER_SKILL_VIEW.name);
    const int soul = Util::getCharacterVO().soul();
    tap("learnBtn");
    awaitText("进度");
    await("the soul spent", [&] { return Util::getCharacterVO().soul() == soul - 100; });
    tap("learnFiveBtn");
    await("the five steps' soul", [&] { return Util::getCharacterVO().soul() <= soul - 200; });
    step(6);  // the five results, 1.2 seconds apart

    auto* tab = PARTNER_SKILL_VIEW.find<PartnerSkillView>();
    if (!tab->phaseMarkers().empty()) {
        tap("phase1");
        awaitView(SKILL_PHASE_VIEW.name);
        awaitText("永久增加英雄");
        pilot::tapAt({20, 20});  // the backdrop beside the popup
        await("the milestone closing", [] { return !SKILL_PHASE_VIEW.isOpen(); });
    }

    tap("addSoulBtn");
    awaitView(HERO_EXTRACT_SOUL_PANEL.name);
    step(1);
    const auto panel = fw::findView<HeroExtractSoulPanel>();
    const size_t spares = panel->delegate().list().size();
    tap("allWhiteImg");
    const DismissalReturn gains = HeroExtractSoulPanel::gather(panel->delegate());
    ASSERT_FALSE(gains.ids.empty()) << "the demo keeps white spares";
    tap("fireBtn");
    awaitText("是否确定解雇？");
    const int before = Util::getCharacterVO().soul();
    tap("btn_ok");
    awaitText("解雇成功，获得了");
    await("the spares gone", [&] { return panel->delegate().list().size() == spares - gains.ids.size(); });
    await("the soul rolled up", [&] { return panel->shownSoul() == before + gains.soul; });
    tap("closeBtn");
    await("the dismissal closing", [] { return !HERO_EXTRACT_SOUL_PANEL.isOpen(); });

    // Spent elsewhere: the next step asks to buy soul in the crystal store.
    practice::Player& demo = *practice::roleOf(server().world(), "demo");
    ASSERT_TRUE(practice::take(demo, practice::SOUL, practice::countOf(demo, practice::SOUL) - 50));
    await("the soul spent elsewhere", [] { return Util::getCharacterVO().soul() == 50; });
    tap("learnBtn");
    awaitText("魂力不足，是否前往商城购买？");
    tap("btn_ok");
    awaitView(UNIVERSAL_SHOP_PANEL.name);
}

TEST_F(HeroGrowthJourney, TrainsTheProtagonistSavesAndRunsShortOfEssence) {
    openTheHeroScreen();
    tapHeadWhere([](const Fighter& one) { return one.isMe(); });
    tap("培养");
    awaitView(TRAIN_VIEW.name);
    auto* tab = TRAIN_VIEW.find<TrainView>();
    ASSERT_TRUE(tab->getSaveBtn()->isVisible()) << "the demo keeps an unsaved roll";
    tap("saveBtn");
    await("the roll saved", [&] { return !tab->getSaveBtn()->isVisible(); });

    tap("1次");
    step(0.5);
    tap("10次");
    step(0.5);
    EXPECT_EQ(tab->trainType(), 7);
    for (int training = 0; training < 10 && !pilot::showsText("培养精华不足"); ++training) {
        tap("trainBtn");
        step(1);
    }
    awaitText("可前往竞技场获得或用绑定水晶替换培养精华。");
    tap("取消");
    EXPECT_TRUE(tab->getSaveBtn()->isVisible());
    tap("saveBtn");
    await("the trainings saved", [&] { return !tab->getSaveBtn()->isVisible(); });

    // Trained to every limit: training offers the evolution tab instead.
    practice::Player& demo = *practice::roleOf(server().world(), "demo");
    demo.self.trained = {100000, 100000, 100000, 100000};
    p20::sc_12102 saved;  // as the server tells the protagonist's saved values
    demo.self.trained.writeTo(*saved.mutable_train_attr());
    demo.send(saved);
    await(
        "the limits reached", [&] { return !tab->canTrain(); }, 3);
    tap("trainBtn");
    awaitText("培养已达到上限，是否通过进化提高上限？");
    tap("btn_ok");
    awaitView(EVOLUTION_VIEW.name);
}

TEST_F(HeroGrowthJourney, FeedsAHeroToItsCapAndEvolvesIt) {
    openTheHeroScreen();
    tapHeadWhere([](const Fighter& one) {
        const HeroPtr hero = heroOf(one);
        return hero && hero->level + 1 == heroes().getHeroLevelLimit(*hero);
    });
    tap("升级");
    awaitView(LEVEL_UP_VIEW.name);
    step(1);
    auto* levelUp = LEVEL_UP_VIEW.find<LevelUpView>();
    // A long press on the first potion adds them as it is held.
    const pf::Widget& potion = *levelUp->getListView()->getItemByIndex(1)->child<pf::Widget>("guang");
    const pf::Vec2 at = potion.toWorld(potion.size().center());
    pilot::pressAt(at);
    step(1);
    pilot::releaseAt(at);
    step(0.5);
    const int chosen = levelUp->chosenCount(levelUp->potionTemplates().at(0));
    EXPECT_GT(chosen, 0);
    // The chosen slot opens the number picker, which lowers and raises the count; a touch beside it closes it.
    const auto slot = std::dynamic_pointer_cast<pf::Widget>(levelUp->child("frame/slot1")->findDescendant("guang"));
    pilot::tap(*slot);
    step(0.5);
    tap("BtnLose");
    EXPECT_EQ(levelUp->chosenCount(levelUp->potionTemplates().at(0)), chosen - 1);
    tap("BtnPlus");
    EXPECT_EQ(levelUp->chosenCount(levelUp->potionTemplates().at(0)), chosen);
    pilot::tapAt({20, 20});
    step(0.5);
    EXPECT_FALSE(pilot::findOnScreen("BtnPlus"));
    tap("upgradeBtn");
    awaitText("英雄已达到等级上限，是否前往进化？");
    tap("btn_ok");
    awaitView(EVOLUTION_VIEW.name);
    step(1);
    tap("compareLink");
    awaitView(EVOLUTION_TIP_VIEW.name);
    tap("确定");
    await("the comparison closing", [] { return !EVOLUTION_TIP_VIEW.isOpen(); });
    touch("frame/skillFrame");  // the skill that the step brings
    awaitView(SKILL_TIPS_VIEW.name);
    pilot::tapAt({20, 20});
    await("the tip closing", [] { return !SKILL_TIPS_VIEW.isOpen(); });
    const Id64 id = screen().heroId();
    const int quality = heroes().getHeroById(id)->quality;
    tap("evolutionBtn");
    await("the evolution", [&] { return heroes().getHeroById(id)->quality == quality + 1; });
    EXPECT_FALSE(EVOLUTION_VIEW.find<EvolutionView>()->isWaiting());
}

// The levels that potions bring raise the hero's power by what the tab promised.
TEST_F(HeroGrowthJourney, TheLevelsRaiseThePowerByWhatTheTabPromised) {
    openTheHeroScreen();
    tapHeadWhere(isFreePurple);
    const Id64 id = screen().heroId();
    const int level = heroes().getHeroById(id)->level;
    const int power = heroes().getHeroById(id)->estimate;
    tap("升级");
    awaitView(LEVEL_UP_VIEW.name);
    step(1);
    auto* levelUp = LEVEL_UP_VIEW.find<LevelUpView>();
    for (int position = 1; position <= 3; ++position) tapPotion(*levelUp, position);
    const auto shown = [&](const char* name) {
        return levelUp->child<pf::Label>(std::string("frame/") + name)->text();
    };
    const std::string levels = shown("levelAdd");
    const std::string promised = shown("powerAdd");
    ASSERT_THAT(levels, testing::StartsWith("+"));
    pilot::tap("upgradeBtn");
    await("the levels", [&] { return heroes().getHeroById(id)->level == level + std::stoi(levels.substr(1)); });
    EXPECT_EQ("+" + std::to_string(heroes().getHeroById(id)->estimate - power), promised);
}

// The bar runs through the levels gained and stops at the percent that the preview told, which the server's
// experience makes: while it runs, its percent reads where it is.
TEST_F(HeroGrowthJourney, TheBarStopsAtThePercentThePreviewTold) {
    openTheHeroScreen();
    tapHeadWhere(isFreePurple);
    const Id64 id = screen().heroId();
    // As a newcomer's first hero, whom one kind of potion raises many levels.
    practice::Player& demo = *server().world().findPlayer(Util::getCharacterVO().id);
    practice::Hero& fed = *practice::findHero(demo, id);
    fed.level = 1;
    fed.exp = 0;
    practice::pushFighter(demo, fed);
    step(1);
    tap("升级");
    awaitView(LEVEL_UP_VIEW.name);
    step(1);
    auto* levelUp = LEVEL_UP_VIEW.find<LevelUpView>();
    tapPotion(*levelUp, 1);
    const auto shown = [&](const char* name) {
        return levelUp->child<pf::Label>(std::string("frame/") + name)->text();
    };
    const std::string levels = shown("levelAdd");
    const std::string promised = shown("percent");
    ASSERT_THAT(levels, testing::StartsWith("+"));
    ASSERT_NE(promised, "100.00%") << "a preview short of the cap";
    pilot::tap("upgradeBtn");
    await("the bar running", [&] { return levelUp->isBarRunning(); });
    await(
        "the bar's end", [&] { return !levelUp->isBarRunning(); }, 60);
    EXPECT_EQ(shown("levelValue"), std::to_string(1 + std::stoi(levels.substr(1))));
    EXPECT_EQ(shown("percent"), promised);
    const ExpPreview held = heroes().getExpAttributeByIndexWithSomeExp(*heroes().getHeroIndexById(id), 0).value();
    EXPECT_EQ(fmt::format("{:.2f}%", held.ratio * 100), promised) << "the experience the server pushed";
}

// The fusing effects, then the bar running through the levels gained; a potion waits meanwhile, and a tap on the tab
// ends the bar at once.
TEST_F(HeroGrowthJourney, FeedsAPurpleHeroAndPlaysTheBarThroughTheLevelsGained) {
    openTheHeroScreen();
    tapHeadWhere(isFreePurple);
    const HeroPtr hero = heroes().getHeroById(screen().heroId());
    const int level = hero->level;
    tap("升级");
    awaitView(LEVEL_UP_VIEW.name);
    step(1);
    auto* levelUp = LEVEL_UP_VIEW.find<LevelUpView>();
    for (int position = 1; position <= 3; ++position) tapPotion(*levelUp, position);
    ASSERT_GT(levelUp->addedExp(), 0);
    pilot::tap("upgradeBtn");
    await("the fusing effects", [&] { return levelUp->isAnimating(); });
    const pf::Widget& potion = *levelUp->getListView()->getItemByIndex(1)->child<pf::Widget>("guang");
    pilot::pressAt(potion.toWorld(potion.size().center()));
    EXPECT_TRUE(pilot::showsText("英雄正在升级中，请稍后"));
    pilot::releaseAt(potion.toWorld(potion.size().center()));
    await(
        "the bar running", [&] { return levelUp->isBarRunning(); }, 5);
    EXPECT_GT(heroes().getHeroById(hero->id)->level, level + 1);

    // The bar fills past the end, starts again from empty, and a tap ends it at the target.
    const auto bar = levelUp->child<pf::LoadingBar>("frame/expBar");
    double highest = 0;
    await("the bar starting again", [&] {
        const bool dropped = bar->percent() < highest;
        highest = std::max(highest, bar->percent());
        return dropped;
    });
    EXPECT_GT(highest, 90);
    ASSERT_TRUE(levelUp->isBarRunning()) << "passes left";
    const pf::Rect box = levelUp->child("frame/percent")->worldBox();
    pilot::tapAt(box.origin() + box.size().center());
    EXPECT_FALSE(levelUp->isBarRunning());
    EXPECT_EQ(fmt::format("{:.2f}%", bar->percent()), levelUp->child<pf::Label>("frame/percent")->text());
}

TEST_F(HeroGrowthJourney, EvolvesAPurpleHeroWithAnotherPickedAsItsMaterial) {
    openTheHeroScreen();
    tapHeadWhere(isFreePurple);
    const Id64 id = screen().heroId();
    // The hero is raised elsewhere to its cap, from which it may evolve.
    practice::Player& demo = *practice::roleOf(server().world(), "demo");
    practice::Hero& shown = *practice::findHero(demo, id);
    const int cap = heroes().getHeroLevelLimit(*heroes().getHeroById(id)).value_or(0);
    shown.level = cap;
    practice::pushFighter(demo, shown);
    await("the hero at its cap", [&] { return heroes().getHeroById(id)->level == cap; });
    tap("进化");
    awaitView(EVOLUTION_VIEW.name);
    step(1);
    tap("evolutionBtn");
    awaitText("请选择一个英雄作为进化材料");
    auto* tab = EVOLUTION_VIEW.find<EvolutionView>();
    EXPECT_FALSE(tab->isWaiting());
    tap("addHeroBtn");
    awaitView(HERO_SINGLE_LIST_VIEW.name);
    step(1);
    ASSERT_TRUE(pickWhere([](const HeroPtr& one) { return one->contractOwner.isZero(); }));
    await("the material chosen", [&] { return tab->chosenHero() != nullptr; });
    if (HERO_SINGLE_LIST_VIEW.isOpen()) pilot::tapAt({20, 20});
    await("the picker closing", [] { return !HERO_SINGLE_LIST_VIEW.isOpen(); });
    const Id64 material = tab->chosenHero()->id;
    tap("evolutionBtn");
    await("the evolution", [&] { return heroes().getHeroById(id) && heroes().getHeroById(id)->quality == 5; });
    EXPECT_FALSE(heroes().getHeroById(material)) << "the material hero is spent";
}

// A hero bound by a contract is refused as material; a hero at the top of its growth is offered no step.
TEST_F(HeroGrowthJourney, RefusesABoundMaterialAndOffersNothingAtTheTop) {
    openTheHeroScreen();
    tapHeadWhere(isFreePurple);
    tap("进化");
    awaitView(EVOLUTION_VIEW.name);
    step(1);
    tap("addHeroBtn");
    awaitView(HERO_SINGLE_LIST_VIEW.name);
    step(1);
    ASSERT_TRUE(pickWhere([](const HeroPtr& one) { return one->contractOwner.low > 0; }))
        << "the demo keeps a purple hero bound by a contract";
    awaitText("已被" + Util::getCharacterVO().name +
              "签约，无法作为进化材料，\n请先解除契约再进化！");  // between phrases
    tap("btn_ok");
    step(0.5);
    if (HERO_SINGLE_LIST_VIEW.isOpen()) pilot::tapAt({20, 20});
    await("the picker closing", [] { return !HERO_SINGLE_LIST_VIEW.isOpen(); });
    auto* tab = EVOLUTION_VIEW.find<EvolutionView>();
    EXPECT_EQ(tab->chosenHero(), nullptr);

    // The hero shown is raised elsewhere to the top of its growth, as the house then tells it.
    constexpr int TOP_STAR = 5;
    constexpr int TOP_QUALITY = 5;
    practice::Player& demo = *practice::roleOf(server().world(), "demo");
    practice::Hero& shown = *practice::findHero(demo, screen().heroId());
    shown.star = TOP_STAR;
    shown.quality = TOP_QUALITY;
    practice::pushFighter(demo, shown);
    awaitText("该英雄已进化到最高品质");
    EXPECT_FALSE(pilot::findOnScreen("evolutionBtn"));
    EXPECT_FALSE(pilot::findOnScreen("compareLink"));
    EXPECT_FALSE(pilot::findOnScreen("requireText"));
}

TEST_F(HeroGrowthJourney, RaisesTheProtagonistsSkillsAndOpensTheTipsAndTheMastery) {
    openTheHeroScreen();
    tap("skillProImg");  // the strip's mastery badge, shown for a hero
    awaitView(SKILL_PROFICIENT_VIEW.name);
    awaitText("级技能精通者");
    pilot::tapAt({20, 20});
    await("the mastery closing", [] { return !SKILL_PROFICIENT_VIEW.isOpen(); });
    touch("frame/skillPanel/skill1");  // the attribute tab's first skill
    awaitView(SKILL_TIPS_VIEW.name);
    awaitText("技能描述");
    pilot::tapAt({20, 20});
    await("the tip closing", [] { return !SKILL_TIPS_VIEW.isOpen(); });

    tapHeadWhere([](const Fighter& one) { return one.isMe(); });
    tap("技能");
    awaitView(CHARACTER_SKILL_VIEW.name);
    step(1);
    // Points for three steps of the first skill (2, 6 and 14), so that the chain stops after three for want of more.
    constexpr int THREE_STEPS = 22;
    practice::Player& demo = *practice::roleOf(server().world(), "demo");
    ASSERT_TRUE(
        practice::take(demo, practice::SKILL_POINTS, practice::countOf(demo, practice::SKILL_POINTS) - THREE_STEPS));
    await("the points spent elsewhere", [] { return Util::getCharacterVO().skillpoint == THREE_STEPS; });
    const std::vector<int> before = Util::getCharacterVO().skills;
    tap("upgradeBtn");
    await(
        "the chain", [&] { return Util::getCharacterVO().skills != before; }, 20);
    const auto* skillTab = CHARACTER_SKILL_VIEW.find<CharacterSkillView>();
    await(
        "the summary", [&] { return !skillTab->summaryLines().empty(); }, 60);
    step(3);  // its lines, 0.8 seconds apart
    EXPECT_THAT(skillTab->summaryLines(),
                testing::ElementsAre("#G挥斩#n技能从#G1级#n升至#G2级#n。", "#G挥斩#n技能从#G2级#n升至#G3级#n。",
                                     "#G挥斩#n技能从#G3级#n升至#G4级#n。"));
    EXPECT_EQ(Util::getCharacterVO().skillpoint, 0);
    tap("icon3");
    awaitView(SKILL_FIT_VIEW.name);
    const auto popup = SKILL_FIT_VIEW.find<SkillFitView>();
    const bool carried = popup->child("frame/takeOffBtn")->isVisible();
    tap(carried ? "takeOffBtn" : "carryBtn");
    await("the bar changing", [&] { return popup->child("frame/takeOffBtn")->isVisible() != carried; });
    tap(carried ? "carryBtn" : "takeOffBtn");
    await("the bar changing back", [&] { return popup->child("frame/takeOffBtn")->isVisible() == carried; });
    tap("closeBtn");
    await("the loadout closing", [] { return !SKILL_FIT_VIEW.isOpen(); });
}

// A player of level 4 past the prologue: the training tab is still locked, the protagonist's evolution waits for level
// 10, and there is no spare hero to dismiss.
TEST_F(HeroGrowthJourney, ANewPlayerMeetsTheLockedTabAndAnEvolutionThatWaitsForLevelTen) {
    constexpr int PROLOGUE = 20001;
    constexpr int TRAIN_SYSTEM = 1016;
    practice::Player& novice = practice::createRole(server().world(), "novice", "新手", 1);
    practice::passStage(novice, PROLOGUE, 3);
    while (novice.level() < 4) practice::addExperience(novice, 100);
    signIn("novice");
    step(3);
    for (int tries = 0; tries < 20 && (isOpen("SystemOpenView") || isOpen("Levelup.LevelupDialogView")); ++tries) {
        pilot::tapAt({100, 100});
        step(1.5);
    }
    tap("hero");
    awaitView(HERO_LIST_VIEW.name);
    step(1);
    tap("backPic");
    awaitView(HERO_MAIN_PANEL.name);
    step(1);
    tap("培养");
    awaitText(Util::getSystemOpenTip(TRAIN_SYSTEM).value());
    EXPECT_FALSE(TRAIN_VIEW.isOpen());
    tap("进化");
    awaitView(EVOLUTION_VIEW.name);
    step(1);
    tap("evolutionBtn");
    awaitText("需要英雄10级");
    tap("backBtn");
    step(1);

    open("Hero.HeroExtractSoulPanel");
    awaitView(HERO_EXTRACT_SOUL_PANEL.name);
    awaitText("没有可以解雇的英雄");
    EXPECT_FALSE(pilot::findOnScreen("fireBtn"));
}

}  // namespace
}  // namespace gm::Hero
