/*
 * Tests the evolution tab and its comparison popup, from the checks before a request to the
 * handling of the answer. A tap on the button tests the level, then the items, then the chosen
 * hero, and the first check that fails decides what the player sees. Once a request is out the tab
 * waits, until an answer or a time limit lets the next one go. Heroes and items are pushed as
 * server messages; after a hero or player change the tests call updateInfo() to bring the open tab
 * up to date.
 */
#include <gmock/gmock.h>

#include "model/core/constants.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "pilot/driver/hand.h"
#include "platform/widgets/label.h"
#include "protocol/p17.pb.h"
#include "screens/hero/evolution_tip_view.h"
#include "screens/hero/evolution_view.h"
#include "screens/hero/hero_screens.h"
#include "screens/hero/hero_single_list_view.h"
#include "ui/ui_style.h"

namespace gm::Hero {
namespace {

using namespace testing;

constexpr int AIVY = 601003;
constexpr int STONE = 317001;

// Aivy's steps at star 1, each from the level cap of her quality: quality 1 to 2 takes one stone, from level 20; 4 to
// 5 takes 50 stones and a purple hero of star 1, from level 50; 5 to star 2 takes ten 316001 and five advance
// fragments, from level 50.
struct EvolutionTab : test::HeroScreens {
    static std::string aivy(unsigned lowId, int quality, int level, const std::string& more = {}, int star = 1) {
        // All heroes share one template, so the id alone tells the evolving hero from the one used
        // as material.
        return fmt::format(
            "info {{ id {{ high: 0 low: {} }} template_id: {} estimate: 100 is_in_team: true lv: {} star: {} quality: "
            "{} {} }}",
            lowId, AIVY, level, star, quality, more);
    }

    // A zero id stands for the protagonist: the panel then gets the evolution tab by a tap on its
    // title.
    EvolutionView& open(const std::string& heroes, Id64 shown = {0, 2}) {
        openSystems({SYSTEM_ID::EVOLUTION});
        pushHeroes(heroes);
        HERO_MAIN_PANEL.open({.tabName = "evolve", .heroId = shown});
        step(1);
        if (shown.isZero()) tap("进化");
        return *EVOLUTION_VIEW.find<EvolutionView>();
    }
    // Reads held against needed, such as "55/50". In a step that takes both, slot 1 is the item
    // and slot 2 the hero.
    std::string count(EvolutionView& tab, int slot) {
        return tab.child<pf::Label>("frame/slot" + std::to_string(slot) + "/count")->text();
    }
};

TEST_F(EvolutionTab, ChecksLevelThenMaterialsThenTheHeroBeforeSending) {
    // Level 20 is below the required 50 and the stones are missing too, but the level is the one
    // reported.
    EvolutionView& tab = open(aivy(2, 4, 20) + aivy(3, 4, 30));
    EXPECT_TRUE(showsText("1星紫色英雄"));
    EXPECT_EQ(count(tab, 1), "0/50");
    tap("evolutionBtn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("需要英雄50级"));

    // Now the level is met, so the missing stones are the next obstacle. They show a tip inside
    // the tab and no toast.
    pushHeroes(aivy(2, 4, 50));
    tab.updateInfo();
    tap("evolutionBtn");
    EXPECT_TRUE(tab.child("frame/notEnoughTip")->isVisible());
    EXPECT_TRUE(shown.takeToasts().empty());

    // An item needed 50 times and held in two stacks.
    pushItems({{11, STONE, 30}, {12, STONE, 25}});
    // 30 + 25 from the two stacks. The count follows the item push without a call to updateInfo().
    EXPECT_EQ(count(tab, 1), "55/50");
    tap("evolutionBtn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请选择一个英雄作为进化材料"));

    tap("addHeroBtn");
    step(1);
    ASSERT_TRUE(HERO_SINGLE_LIST_VIEW.isOpen());
    HERO_SINGLE_LIST_VIEW.close();
    // Hands the tab a hero directly, as a pick in the list would.
    tab.onPickHero({0, 3});
    EXPECT_EQ(count(tab, 2), "1/1");
    tap("evolutionBtn");
    tap("evolutionBtn");  // a second tap before the answer sends nothing
    EXPECT_THAT(sentTexts<p17::cs_17010>(), ElementsAre("id { high: 0 low: 2 } materials { high: 0 low: 3 }"));
    // A failed answer also ends the waiting, so the player can try again at once.
    push<p17::sc_17011>("id { high: 0 low: 2 } result: 2");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("进化失败，材料不足"));
    EXPECT_FALSE(tab.isWaiting());

    tap("evolutionBtn");
    step(11);  // and no answer comes
    tap("evolutionBtn");
    // One request before the failed answer, one after it, and one after 11 s of silence: a lost
    // answer must not block the button for good.
    EXPECT_THAT(sentTexts<p17::cs_17010>(), SizeIs(3));
}

TEST_F(EvolutionTab, AContractedMaterialIsRefusedNamingItsOwnerEscaped) {
    // The name contains the same markers that format the box's text. Put in unescaped, its own #n
    // would stand right before the one that closes the name, which is the pair looked for below.
    player().name = "#R坏#n";
    EvolutionView& tab = open(aivy(2, 4, 30) + aivy(3, 4, 30, "contract_owner { high: 0 low: 1 }"));
    tab.onPickHero({0, 3});
    EXPECT_THAT(shown.boxText(), HasSubstr("签约，无法作为进化材料"));
    EXPECT_THAT(shown.boxText(), Not(HasSubstr("#R坏#n#n")));
    // The refusal leaves the slot empty, so a later tap on the button cannot send this hero.
    EXPECT_EQ(tab.chosenHero(), nullptr);
    EXPECT_EQ(count(tab, 2), "0/1");
}

// The level-up tab sends a hero at its cap here: the step asks for that very level, which the hero has reached.
TEST_F(EvolutionTab, AHeroAtItsCapReadsTheCapAsItsMetRequirement) {
    const struct {
        int quality, cap;
    } cases[] = {{1, 20}, {4, 50}};
    for (const auto& [quality, cap] : cases) {
        EvolutionView& tab = open(aivy(2, quality, cap));
        const auto requirement = tab.child<pf::Label>("frame/requireText");
        // The requirement must keep naming the cap of the present quality, and take the colour of
        // a met condition as soon as the level equals it.
        EXPECT_EQ(requirement->text(), fmt::format("英雄需达到{}级", cap)) << quality;
        EXPECT_EQ(requirement->textColor(), Util::colorWithId(1)) << quality;
        // Closes the panel so that the next case opens on a fresh one; the reference to the tab
        // must not be used after this.
        HERO_MAIN_PANEL.close();
        step(0.5);
    }
}

TEST_F(EvolutionTab, AStarStepShowsStarsAndTheTopHidesTheButton) {
    // Quality 5 is the last before a new star, so the tab shows stars in place of the level
    // labels.
    EvolutionView& tab = open(aivy(2, 5, 40));
    EXPECT_TRUE(tab.isStarEvolution());
    EXPECT_FALSE(tab.child("frame/beforeLevel")->isVisible());
    EXPECT_TRUE(tab.child("frame/evolutionBtn")->isVisible());

    // At star 9 there is no further step, so the button goes and a text takes over.
    pushHeroes(aivy(2, 5, 40, "", 9));
    tab.updateInfo();
    EXPECT_FALSE(tab.child("frame/evolutionBtn")->isVisible());
    EXPECT_TRUE(showsText("该英雄已进化到最高品质"));
}

TEST_F(EvolutionTab, AYoungProtagonistIsToldTheLevelAndEvolvesAsZero) {
    player().level = 4;
    EvolutionView& tab = open("", {});
    ASSERT_TRUE(EVOLUTION_VIEW.isOpen());
    tap("evolutionBtn");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("需要英雄10级"));
    // The protagonist's first step needs level 10 and one stone, and no hero as material.
    player().level = 10;
    pushItems({{11, STONE, 1}});
    tab.updateInfo();
    tap("evolutionBtn");
    // The protagonist is not in the roster and is sent as id 0, with no materials listed.
    EXPECT_THAT(sentTexts<p17::cs_17010>(), ElementsAre("id { high: 0 low: 0 }"));
    push<p17::sc_17011>("result: 0 to_star: 1 to_quality: 2");
    EXPECT_FALSE(tab.isWaiting());
    // These two results stay silent, unlike result 2 in the test above.
    for (const int other : {6, 9}) push<p17::sc_17011>("result: " + std::to_string(other));
    EXPECT_TRUE(shown.takeToasts().empty());
}

// A power from the server near the largest number overflowed its sum with the step's gain.
TEST_F(EvolutionTab, APowerNearTheLargestNumberAddsTheGainWithoutOverflow) {
    player().level = 40;
    // The largest int, 2147483647. Adding any gain to it as an int would overflow, so the shown
    // sum has to stay at that number.
    player().setEstimate(std::numeric_limits<int>::max());
    open("", {});
    EXPECT_THAT(texts(), Contains("2147483647"));
    tap("compareLink");
    ASSERT_TRUE(EVOLUTION_TIP_VIEW.isOpen());
    EVOLUTION_TIP_VIEW.close();
    const std::string strong = fmt::format(
        "info {{ id {{ high: 0 low: 2 }} template_id: {} estimate: 2147483647 is_in_team: true lv: 30 star: 1 "
        "quality: 4 }}",
        AIVY);
    // The same for a roster hero, whose power arrives in the server's message and not through the
    // player record.
    open(strong);
    EXPECT_THAT(texts(), Contains("2147483647"));
    tap("compareLink");
    EXPECT_TRUE(EVOLUTION_TIP_VIEW.isOpen());
}

TEST_F(EvolutionTab, TheComparisonShowsFuryForAQualityStepAndSpeedForAStarStep) {
    EvolutionView& tab = open(aivy(2, 4, 30));
    tap("compareLink");
    ASSERT_TRUE(EVOLUTION_TIP_VIEW.isOpen());
    auto* tip = EVOLUTION_TIP_VIEW.find<EvolutionTipView>();
    // A quality step fills the fury row and leaves the speed row empty. The power row then moves
    // up into the empty place, so that no gap is left.
    EXPECT_THAT(tip->child<pf::Label>("frame/rowFury/before")->text(), StartsWith("+"));
    EXPECT_EQ(tip->child<pf::Label>("frame/rowSpeed/caption")->text(), "");
    EXPECT_DOUBLE_EQ(tip->child("frame/rowPower")->y(), tip->child("frame/rowSpeed")->y());
    tap("okBtn");
    EXPECT_FALSE(EVOLUTION_TIP_VIEW.isOpen());

    pushHeroes(aivy(2, 5, 40));
    tab.updateInfo();
    tap("compareLink");
    tip = EVOLUTION_TIP_VIEW.find<EvolutionTipView>();
    // A star step is the other way round: speed is filled in and the level row is empty.
    EXPECT_THAT(tip->child<pf::Label>("frame/rowSpeed/before")->text(), HasSubstr("("));
    EXPECT_EQ(tip->child<pf::Label>("frame/rowLevel/before")->text(), "");
    EVOLUTION_TIP_VIEW.close();

    // The protagonist has no fury row, so here the power row takes that place instead.
    EVOLUTION_TIP_VIEW.open({PLAYER_INDEX});
    tip = EVOLUTION_TIP_VIEW.find<EvolutionTipView>();
    EXPECT_EQ(tip->child<pf::Label>("frame/rowFury/caption")->text(), "");
    EXPECT_DOUBLE_EQ(tip->child("frame/rowPower")->y(), tip->child("frame/rowFury")->y());
}

}  // namespace
}  // namespace gm::Hero
