#include <gmock/gmock.h>

#include "model/core/constants.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_grid.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/level_up_view.h"
#include "ui/lists/circle_list_view.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int TINY = 302001;   // 10 experience, 10 gold
constexpr int SMALL = 302002;  // 50 experience, 50 gold
constexpr int DEW = 302007;    // 30
constexpr int ESSENCE = 302009;
constexpr int LEVEL_UP_SYSTEM = 1012;

// A hero of star 1 and quality 1 at level 10 needs 175 experience to reach its cap of 20.
struct LevelUpTab : test::HeroScreens {
    LevelUpView& open(std::vector<Stack> potions = {{11, SMALL, 10}, {12, TINY, 5}}) {
        openSystems({LEVEL_UP_SYSTEM, SYSTEM_ID::EVOLUTION});
        player().gold = 100000;
        pushItems(potions);
        pushHeroes(hero(2, 100));
        HERO_MAIN_PANEL.open({.tabName = "levelup", .heroId = Id64{0, 2}});
        step(1);
        return *LEVEL_UP_VIEW.find<LevelUpView>();
    }

    /// The list's cell at that position.
    pf::Widget& potion(LevelUpView& tab, int position) {
        return *tab.getListView()->getItemByIndex(position)->child<pf::Widget>("guang");
    }
    bool flagShown(LevelUpView& tab, int position) {
        return tab.getListView()->getItemByIndex(position)->child("rightflag")->isVisible();
    }
    pf::Widget& slot(LevelUpView& tab, int slot) {
        return *std::dynamic_pointer_cast<pf::Widget>(
            tab.child<pf::Widget>("frame/slot" + std::to_string(slot))->findDescendant("guang"));
    }
};

TEST_F(LevelUpTab, AFirstTapTakesWhatTheCapNeedsAndTheNextOnlyTellsTheLimit) {
    LevelUpView& tab = open();
    ASSERT_THAT(tab.potionTemplates(), ElementsAre(TINY, SMALL));
    pilot::tap(potion(tab, 2));
    EXPECT_EQ(tab.chosenCount(SMALL), 4);  // 175 / 50, rounded up
    EXPECT_EQ(tab.shownCount(SMALL), 6);
    EXPECT_EQ(tab.cost(), 200);
    EXPECT_TRUE(showsText("100.00%"));
    EXPECT_TRUE(showsText("+10"));  // levels gained
    pilot::tap(potion(tab, 2));
    EXPECT_THAT(shown.takeToasts(), ElementsAre("已选的药水足够英雄升到当前等级上限"));
    EXPECT_EQ(tab.chosenCount(SMALL), 4);
}

// The chosen potion's name under its slot once stood on the shaded edge of the slots' frame.
TEST_F(LevelUpTab, AChosenPotionsNameStandsClearOfTheSlotsFrame) {
    LevelUpView& tab = open();
    pilot::tap(potion(tab, 2));
    const pf::NodePtr slot = tab.child("frame/slot1");
    const pf::Node& name = *slot->findDescendant("name");
    ASSERT_TRUE(name.isVisible());
    const pf::Node* frame = nullptr;  // the frame drawn around the three slots
    for (const pf::NodePtr& each : slot->parent()->children()) {
        if (each != slot && each->worldBox().contains(slot->worldBox().center())) frame = each.get();
    }
    ASSERT_TRUE(frame);
    constexpr double EDGE = 12;  // the frame's padding and the shade inside its drawn border
    EXPECT_GE(name.worldBox().y, frame->worldBox().y + EDGE);
}

TEST_F(LevelUpTab, GoldLimitsTheFirstTapButAlwaysLetsOneThrough) {
    LevelUpView& tab = open();
    player().gold = 100;
    pilot::tap(potion(tab, 2));
    EXPECT_EQ(tab.chosenCount(SMALL), 2);
    tab.updateInfo();
    player().gold = 0;
    pilot::tap(potion(tab, 2));
    EXPECT_EQ(tab.chosenCount(SMALL), 1);
    EXPECT_FALSE(showsText("100.00%"));
}

TEST_F(LevelUpTab, HoldingACellAddsAtAQuickeningPaceAndHoldingASlotGivesBack) {
    LevelUpView& tab = open({{11, TINY, 30}});
    player().gold = 30;
    pilot::tap(potion(tab, 1));
    ASSERT_EQ(tab.chosenCount(TINY), 3);
    EXPECT_TRUE(flagShown(tab, 1));
    const pf::Vec2 at = potion(tab, 1).toWorld(potion(tab, 1).size().center());
    pilot::pressAt(at);
    step(0.45);
    EXPECT_EQ(tab.chosenCount(TINY), 3);
    step(0.1);
    EXPECT_EQ(tab.chosenCount(TINY), 4);
    step(0.3 + 0.24 + 0.18);
    EXPECT_EQ(tab.chosenCount(TINY), 7);
    pilot::releaseAt(at);
    EXPECT_EQ(tab.chosenCount(TINY), 8);  // the release adds one more

    const std::vector<double> intervals = {0.5, 0.3, 0.24, 0.18, 0.12, 0.06, 0.04, 0.04};
    for (size_t i = 0; i + 1 < intervals.size(); ++i)
        EXPECT_DOUBLE_EQ(nextHoldInterval(intervals[i]), intervals[i + 1]);

    const pf::Vec2 slotAt = slot(tab, 1).toWorld(slot(tab, 1).size().center());
    pilot::pressAt(slotAt);
    step(10);
    EXPECT_EQ(tab.chosenCount(TINY), 0);
    EXPECT_EQ(tab.shownCount(TINY), 30);
    EXPECT_TRUE(tab.child("frame/noPotionTip")->isVisible());
    EXPECT_FALSE(flagShown(tab, 1)) << "the potion's cell loses its plus with its slot";
    pilot::releaseAt(slotAt);
}

TEST_F(LevelUpTab, AFourthKindIsRefusedAndABagPushKeepsTheChoice) {
    LevelUpView& tab = open({{11, TINY, 1}, {12, SMALL, 1}, {13, DEW, 1}, {14, ESSENCE, 5}});
    pilot::tap(potion(tab, 1));
    pilot::tap(potion(tab, 2));
    pilot::tap(potion(tab, 3));
    EXPECT_EQ(tab.addedExp(), 10 + 50 + 30);
    pilot::tap(potion(tab, 4));
    EXPECT_THAT(shown.takeToasts(), ElementsAre("一次最多选择三种经验药水"));
    EXPECT_EQ(tab.chosenCount(ESSENCE), 0);

    // The bag's push must not offer the chosen potions again.
    pushItems({{11, TINY, 3}, {12, SMALL, 1}, {13, DEW, 1}, {14, ESSENCE, 5}});
    EXPECT_EQ(tab.chosenCount(TINY), 1);
    EXPECT_EQ(tab.shownCount(TINY), 2);
    EXPECT_EQ(tab.shownCount(SMALL), 0);
}

TEST_F(LevelUpTab, ConfirmsOnceAndOffersEvolutionFromTheLevelReached) {
    LevelUpView& tab = open();
    tap("upgradeBtn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请先选择要使用的经验药水"));
    pilot::tap(potion(tab, 2));
    tap("upgradeBtn");
    tap("upgradeBtn");
    EXPECT_THAT(sentTexts<p17::cs_17003>(),
                ElementsAre("id { high: 0 low: 2 } item { template_id: 302002 amount: 4 }"));
    // The house pushes the hero at its cap before it answers.
    pushHeroes(hero(2, 150, "", RUZ, 20));
    push<p17::sc_17007>("id { high: 0 low: 2 } result: 0");
    EXPECT_EQ(shown.boxText(), "英雄已达到等级上限，是否前往进化？");
    shown.answer(1);
    EXPECT_THAT(events(HEROS_EVENT.HERO_CHANGE_TAB), Contains("evolve"));
}

TEST_F(LevelUpTab, AFailedAnswerKeepsTheChoiceAndTheBarAnimatesAfterSuccess) {
    LevelUpView& tab = open();
    pilot::tap(potion(tab, 1));  // five tiny potions: 50 of 175
    tap("upgradeBtn");
    push<p17::sc_17007>("result: 4");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("升级失败，金币不足"));
    EXPECT_EQ(tab.chosenCount(TINY), 5);
    tap("upgradeBtn");
    pushHeroes(hero(2, 120, "exp: 11", RUZ, 13));
    push<p17::sc_17007>("result: 0");
    EXPECT_FALSE(shown.boxText().size() > 0 && shown.boxText().find("进化") != std::string::npos);
    EXPECT_TRUE(tab.isAnimating());
    pilot::tap(potion(tab, 1));
    EXPECT_THAT(shown.takeToasts(), Contains("英雄正在升级中，请稍后"));
    step(1.5);  // the fusing ends; the bar runs through the three levels gained
    EXPECT_EQ(tab.chosenCount(TINY), 0);
    EXPECT_EQ(fw::getDataProxy<HeroDataProxy>().getHeroByIndex(2)->exp, 11)
        << "the pushed hero already holds the potions";
    EXPECT_TRUE(tab.isAnimating());
    pilot::tap(*tab.child("frame/noPotionTip"));  // a tap on the background ends it
    EXPECT_FALSE(tab.isAnimating());
}

// The house pushes the bag without the potions and the fed hero, now higher in the roster, before it answers: the
// slots stay for the fusing effect, the hero is still the one shown, and the bar plays.
TEST_F(LevelUpTab, TheBarPlaysAfterTheHouseTakesThePotionsAndMovesTheHeroUp) {
    openSystems({LEVEL_UP_SYSTEM});
    player().gold = 100000;
    pushItems({{11, SMALL, 4}});
    pushHeroes(hero(3, 110) + hero(2, 100));
    HERO_MAIN_PANEL.open({.tabName = "levelup", .heroId = Id64{0, 2}});
    step(1);
    LevelUpView& tab = *LEVEL_UP_VIEW.find<LevelUpView>();
    pilot::tap(potion(tab, 1));
    ASSERT_EQ(tab.chosenCount(SMALL), 4);
    tap("upgradeBtn");
    pushItems({{11, SMALL, 0, "is_exist: 0"}});
    pushHeroes(hero(3, 110) + hero(2, 150, "", RUZ, 20));
    push<p17::sc_17007>("result: 0");
    step(1.5);
    EXPECT_TRUE(tab.isBarRunning());
    EXPECT_TRUE(tab.potionTemplates().empty()) << "the bag read again";
}

// A props row without experience or gold must not divide by zero: that kind of limit drops, and the first tap takes
// what the bag holds.
TEST_F(LevelUpTab, APotionWithoutExperienceOrGoldSetsNoLimit) {
    writeFile("res/tables/t_item_props_table.tsv",
              "template_id\tname\tlevel\tcan_use\tcan_use_multi\teffect\tuse_quality\tuse_need\tmisc\tsource\t"
              "use_system_id\tuse_system_pars\tget_system_id\tget_system_pars\n"
              "302001\t\"微型经验药水\"\t1\t1\t0\t\"0\"\t0\t[1,0]\t\"0\"\t\"\"\t101\t[]\t401\t[2002]\n");
    LevelUpView& tab = open({{11, TINY, 30}});
    pilot::tap(potion(tab, 1));
    EXPECT_EQ(tab.chosenCount(TINY), 30);
    EXPECT_EQ(tab.cost(), 0);
    EXPECT_EQ(tab.addedExp(), 0);
}

TEST_F(LevelUpTab, AnEmptyBagOffersTheWayToPotionsByLevel) {
    for (const auto& [level, place] : {std::pair{14, "战役副本"}, std::pair{15, "黑暗深渊"}}) {
        player().level = level;
        open({});
        EXPECT_TRUE(fw::findView<LevelUpView>()->child("frame/potionPanel/getItemBtn")->isVisible());
        tap("getItemBtn");
        EXPECT_THAT(shown.boxText(), HasSubstr(place));
        shown.answer(2);
    }
}

// A low hero fed a few potions climbs nine levels, and the bar takes seconds to run through them: all the while the
// percent beside it reads what it shows, and both end at the experience the hero holds in his new level.
TEST_F(LevelUpTab, ThePercentFollowsTheBarThroughTheLevelsGained) {
    openSystems({LEVEL_UP_SYSTEM});
    player().gold = 100000;
    pushItems({{12, TINY, 7}});
    pushHeroes(hero(2, 100, "exp: 3", RUZ, 1));
    HERO_MAIN_PANEL.open({.tabName = "levelup", .heroId = Id64{0, 2}});
    step(1);
    LevelUpView& tab = *LEVEL_UP_VIEW.find<LevelUpView>();
    pilot::tap(potion(tab, 1));
    const auto reached = heroes.getExpAttributeByIndexWithSomeExp(2, tab.addedExp());
    ASSERT_EQ(reached->level, 10);
    tap("upgradeBtn");
    pushItems({{12, TINY, 0, "is_exist: 0"}});
    pushHeroes(hero(2, 150, fmt::format("exp: {}", reached->exp), RUZ, reached->level));
    push<p17::sc_17007>("result: 0");
    step(1.5);  // the fusing
    ASSERT_TRUE(tab.isBarRunning());
    const auto bar = tab.child<pf::LoadingBar>("frame/expBar");
    const auto percent = tab.child<pf::Label>("frame/percent");
    int moments = 0;
    for (; tab.isBarRunning() && moments < 200; ++moments) {
        EXPECT_EQ(percent->text(), fmt::format("{:.2f}%", bar->percent())) << "moment " << moments;
        step(0.1);
    }
    EXPECT_GT(moments, 30) << "nine levels take seconds";
    EXPECT_EQ(percent->text(), fmt::format("{:.2f}%", reached->ratio * 100));
    EXPECT_EQ(bar->percent(), reached->ratio * 100);
}

}  // namespace
}  // namespace gm::Hero
