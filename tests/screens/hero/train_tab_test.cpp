/*
 * Drives the hero training tab with taps and pushed server messages, and checks what it shows and
 * which requests it sends. The fixture fixes star and quality, which set the limits, then opens
 * the tab for the protagonist or for a hero pushed beforehand. Items, heroes and crystals are set
 * before the tap whose cost check reads them. A training takes two exchanges: cs_12100 asks for a
 * result, and cs_12101 saves the one that sc_12100 brought. The last test needs no screen and
 * checks the numbering of training types alone.
 */
#include <gmock/gmock.h>

#include "model/arena/arena_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "protocol/p12.pb.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/train_view.h"
#include "ui/choices/drop_down_list.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int AIVY = 601003;  // a magical hero
constexpr int TRAIN_SYSTEM = 1016;
constexpr int ESSENCE = TrainView::ESSENCE_TEMPLATE_ID;

// One training costs 8, 6 or 4 essence by option, the second 5000 gold besides and the third 14 crystals. A hero of
// star 1 and quality 1 may train life to 300, attack to 100 and the defences to 60.
struct TrainTab : test::HeroScreens {
    static std::string aivy(const std::string& more = {}) {
        return fmt::format(
            "info {{ id {{ high: 0 low: 2 }} template_id: {} estimate: 100 is_in_team: true lv: 30 star: 1 "
            "quality: 1 {} }}",
            AIVY, more);
    }

    TrainView& open(std::optional<Id64> hero = {}) {
        openSystems({TRAIN_SYSTEM});
        // The limits 300, 100 and 60 that the tests expect rest on this star and quality, so both
        // are set before the panel opens.
        player().starLevel = 1;
        player().quality = 1;
        // Without a hero the id is zero, which stands for the protagonist here and in the requests
        // he sends.
        HERO_MAIN_PANEL.open({.tabName = "train", .heroId = hero.value_or(Id64{})});
        step(1);
        return *TRAIN_VIEW.find<TrainView>();
    }

    /// Opens the count list while it shows its first entry, and taps another, as the player does.
    void chooseCount(std::string_view entry) {
        tap("1次");
        step(0.5);
        tap(entry);
        step(0.5);
    }
};

TEST_F(TrainTab, TheProtagonistTrainsAsZeroWithTheFourthCareersLimits) {
    player().level = 60;
    pushItems({{11, ESSENCE, 100}});
    TrainView& tab = open();
    EXPECT_TRUE(showsText("物攻"));
    EXPECT_TRUE(showsText("0/300"));
    EXPECT_TRUE(showsText("0/60"));
    EXPECT_FALSE(tab.getSaveBtn()->isVisible());
    EXPECT_TRUE(showsText("100"));  // the essence held

    tap("option3");
    chooseCount("10次");
    // The third count with the third option: (3 - 1) * 3 + 3 = 9.
    EXPECT_EQ(tab.trainType(), 9);
    EXPECT_TRUE(showsText("140"));  // 10 x 14 crystals
    // 200 covers the price of 140, so the tap sends the request instead of offering a recharge.
    player().boundDiamond = 200;
    tap("trainBtn");
    EXPECT_THAT(sentTexts<p20::cs_12100>(), ElementsAre("id { high: 0 low: 0 } type: 9 use_crystal: 0"));

    // A result with values in it brings up the save button. Gains are shown with their sign, and
    // saving sends the id alone, not the values.
    push<p20::sc_12100>("ret: 0 id { high: 0 low: 0 } result { hp: 12 attack: -2 pdef: 0 mdef: 0 }");
    EXPECT_TRUE(tab.getSaveBtn()->isVisible());
    EXPECT_TRUE(showsText("+12"));
    tap("saveBtn");
    EXPECT_THAT(sentTexts<p20::cs_12101>(), ElementsAre("id { high: 0 low: 0 }"));
}

TEST_F(TrainTab, AtLevel39TheFiveTimesEntryIsRefusedAndTheChoiceStays) {
    player().level = 39;
    TrainView& tab = open();
    // An entry carries its level while it is locked: "5次 40级" here, but plain "10次" for the player
    // of level 60 above.
    chooseCount("5次 40级");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("主角达到40级时开启此功能"));
    EXPECT_EQ(tab.countList().selectIndex(), 1);
    EXPECT_EQ(tab.trainType(), 1);
    EXPECT_TRUE(showsText("8"));  // one training's essence, unchanged
    // The refused choice left "1次" showing, and chooseCount needs that text to open the list
    // again.
    chooseCount("10次 60级");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("主角达到60级时开启此功能"));
    EXPECT_EQ(tab.trainType(), 1);
}

TEST_F(TrainTab, MissingEssenceOffersHalfAsManyCrystalsOrTheArena) {
    pushItems({{11, ESSENCE, 5}});
    pushHeroes(aivy());
    TrainView& tab = open(Id64{0, 2});
    EXPECT_TRUE(showsText("法攻"));
    player().boundDiamond = 100;
    tap("trainBtn");  // 8 needed: 3 short, 2 crystals
    // The crystals are half the missing essence, rounded up: 8 - 5 = 3 short gives 1.5, so 2, and
    // below 8 - 4 = 4 short gives 2 as well.
    EXPECT_EQ(shown.boxText(),
              "培养精华不足，还差3个。\n\n可前往竞技场获得或用绑定水晶替换培养精华。\n\n（竞技场剩余挑战次数：0）");
    EXPECT_THAT(shown.box->buttons, ElementsAre("竞技场", "2", "取消"));
    // Answers count the buttons from 1: the arena, the crystals, then cancel. With no challenge
    // left the arena answer ends in a toast, so the box has to be called up again by another tap.
    shown.answer(1);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("竞技场当前没有挑战次数"));
    tap("trainBtn");
    shown.answer(2);
    EXPECT_THAT(sentTexts<p20::cs_12100>(), ElementsAre("id { high: 0 low: 2 } type: 1 use_crystal: 1"));

    pushItems({{11, ESSENCE, 4}});  // 4 short: still 2 crystals
    tap("trainBtn");
    EXPECT_THAT(shown.box->buttons, ElementsAre("竞技场", "2", "取消"));
    shown.answer(3);
    // Still the one request from the crystal answer: cancelling sent nothing.
    EXPECT_EQ(sentTexts<p20::cs_12100>().size(), 1u);
    EXPECT_EQ(tab.trainType(), 1);
}

TEST_F(TrainTab, CrystalsAreCheckedBeforeEssence) {
    // The test pushes no essence and sets the crystals to zero, so both can be short. The recharge
    // box, not the arena one, tells which check came first.
    pushHeroes(aivy());
    open(Id64{0, 2});
    player().boundDiamond = 0;
    tap("option3");
    tap("trainBtn");
    EXPECT_THAT(shown.box->buttons, ElementsAre(BUTTON::RECHARGE, BUTTON::CANCEL));
    shown.answer(2);
    EXPECT_TRUE(sentTexts<p20::cs_12100>().empty());
}

TEST_F(TrainTab, FullAttributesShowTheirMarkerAndAllFullOffersEvolution) {
    // One attribute below its limit, 20 of 60, is enough to keep training open. A result of zeros
    // counts as nothing to save.
    pushHeroes(
        aivy("train_attr { hp: 300 attack: 100 pdef: 60 mdef: 20 } "
             "train_result { hp: 0 attack: 0 pdef: 0 mdef: 0 }"));
    TrainView& tab = open(Id64{0, 2});
    EXPECT_TRUE(tab.canTrain());
    EXPECT_FALSE(tab.getSaveBtn()->isVisible());
    std::vector<bool> markers;
    for (int i = 1; i <= TrainView::ATTRIBUTES; ++i)
        markers.push_back(tab.child("frame/limit" + std::to_string(i))->isVisible());
    EXPECT_THAT(markers, ElementsAre(true, true, true, false));

    // All four are full now, yet the 3 in the result still waits to be saved: the save button
    // follows the result, not the limits.
    pushHeroes(aivy("train_attr { hp: 300 attack: 100 pdef: 60 mdef: 60 } train_result { pdef: 0 mdef: 3 }"));
    tab.updateInfo();
    EXPECT_FALSE(tab.canTrain());
    EXPECT_TRUE(tab.getSaveBtn()->isVisible());
    tap("trainBtn");
    EXPECT_EQ(shown.boxText(), "培养已达到上限，是否通过进化提高上限？");
    shown.answer(1);
    EXPECT_THAT(events(HEROS_EVENT.HERO_CHANGE_TAB), Contains("evolve"));
}

TEST_F(TrainTab, TheRuleLinkShowsTheRules) {
    open();
    tap("ruleLink");
    step(0.5);
    EXPECT_TRUE(showsText("1.培养将随机产生浮动的数值分别附加在生命等四项\n属性；"))
        << "the last word whole on its line";
}

TEST(TrainingType, TurnsCountAndOptionIntoTheTypeAndBack) {
    for (int choice = 1; choice <= 3; ++choice) {
        for (int option = 1; option <= 3; ++option) {
            const auto back = TrainingType::getTrainTimesAndType(TrainingType::getTrainType(choice, option));
            EXPECT_EQ(back.countChoice, choice);
            EXPECT_EQ(back.option, option);
        }
    }
    // The type is (choice - 1) * 3 + option, so 2 and 3 give 6. Back from 8, (8 - 1) / 3 + 1 is
    // the third count, ten times, with option 2.
    EXPECT_EQ(TrainingType::getTrainType(2, 3), 6);
    EXPECT_EQ(TrainingType::getTrainTimesAndType(8).times, 10);
}

}  // namespace
}  // namespace gm::Hero
