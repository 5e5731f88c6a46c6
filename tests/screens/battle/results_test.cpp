/*
 * Drives whole battles through the screens to their end and checks what the result views show,
 * what is sent and how play returns to town. A battle test enters a fight, pushes a result in
 * protobuf text form through finish, steps the clock past the animations, then reads or taps nodes
 * by name. State set by hand, such as the player's level, goes in before the view that reads it
 * opens. The card, chest and trusteeship dialogs are opened directly, with no battle behind them,
 * and the division of cards is tested as a plain function. Timing matters throughout: a check made
 * too early or too late sees another stage of the same animation.
 */
#include <fmt/format.h>

#include <algorithm>

#include "framework/game/state.h"
#include "model/battle/battle_routes.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/guide_pauses.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/pack/check_item.h"
#include "protocol/p16.pb.h"
#include "screens/battle/results/card_division.h"
#include "screens/battle/results/failure_guide_condition.h"
#include "screens/battle/results/fight_fail_view.h"
#include "support/app/battle_screens_test.h"
#include "tables/t_battle_fail_guide_table.h"
#include "tables/t_item_template_table.h"
#include "ui/icons/item_icon.h"

namespace gm {
namespace {

using namespace test;
using Dungeons::Items;
using testing::ElementsAre;

struct BattleResults : BattleScreensTest {
    static constexpr auto POTIONS = "result: 1 star: 3 items { item_id { low: 302001 } count: 2 }";
    static constexpr int GEM = 400071;
    static constexpr int LATE_STAGE = 20501;

    // The smallest fight, one player against one monster. The extra text goes into the battle's
    // own message: an id and round info given here turn the fight into a replay.
    void enterPlain(const std::string& more = {}) { enter({ownPlayer(), monster(11, 2, 1)}, more); }
    /// Queues a gain, and sees whether it floats.
    bool holdsGainTips() {
        // A probe with side effects: it adds one more gain to the queue and moves the clock on by
        // a second. Count that second when timing whatever follows a call.
        featureLinks().showGain(GEM, 1);
        step(1);
        return !showsText(Pack::CheckItem::checkName(GEM));
    }
    // Expects the battle already left, since it taps nothing itself. The event list must hold
    // exactly one exit, carrying the outcome, so a second notification fails as surely as a
    // missing one. Fleeing counts as not won.
    void expectBackInTown(bool won) {
        EXPECT_EQ(manager().inBattle(), BattleState::STATE_END);
        EXPECT_EQ(world().sceneStatus(), SceneStatus::MAP);
        EXPECT_THAT(events(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY), ElementsAre(won));
        EXPECT_FALSE(isOpen(FIGHT_SKILL_BAR_VIEW_NAME));
        EXPECT_FALSE(holdsGainTips());
        EXPECT_TRUE(fw::currentState().getLayer(fw::Layer::Game)->isVisible());
    }
};

TEST_F(BattleResults, VictoryCountsUpTheLevelsAndHoldsTheTasksUntilItsTap) {
    enterPlain();
    const int before = player().level;
    // The level rises after the battle has begun and before its result comes. The label can start
    // from the old level only if that was kept from before this line.
    player().level = before + 2;
    finish(POTIONS);
    // This early tap must not dismiss the view: the label is still read after it, at the old
    // level. The same tap closes the view once the count has finished.
    pilot::tapAt({100, 100});
    step(0.9);
    EXPECT_EQ(textOf("LabelLv"), "LV." + std::to_string(before));
    EXPECT_GT(guidePauses().taskScriptCount(), 0);
    step(3);
    EXPECT_EQ(textOf("LabelLv"), "LV." + std::to_string(before + 2));
    pilot::tapAt({100, 100});
    expectBackInTown(true);
    EXPECT_EQ(guidePauses().taskScriptCount(), 0);
}

// Both checks share one timeline. After 4 seconds the view is open in all four cases; after 8 it
// has gone for the team battle and the live duel, and still waits for a tap in the other two.
TEST_F(BattleResults, VictoryClosesByItselfOnlyAfterTeamBattlesAndLiveDuels) {
    struct Case {
        int combatId;
        bool showsExperience;
        bool closesByItself;
    };
    // Seven different ids, 302001 to 302007, so that no two awards can merge and the row overflows
    // into a second. Doubled braces are how fmt writes a literal one.
    const std::string sevenAwards = [] {
        std::string items;
        for (int id = 302001; id < 302008; ++id)
            items += fmt::format(" items {{ item_id {{ low: {} }} count: 1 }}", id);
        return "result: 1 star: 3" + items;
    }();
    for (const Case& each : std::vector<Case>{{COMBAT::NORMAL, true, false},
                                              {COMBAT::ARENA, false, false},
                                              {COMBAT::TEAM, false, true},
                                              {COMBAT::PVP, true, true}}) {
        SCOPED_TRACE(each.combatId);
        enter({ownPlayer(), monster(11, 2, 1)}, fmt::format("id: {}", each.combatId));
        finish(sevenAwards);
        step(4);
        ASSERT_TRUE(isOpen(BATTLE_RESULT_VIEW_NAME));
        EXPECT_EQ(shows("PanelExp"), each.showsExperience);
        EXPECT_FALSE(shows("ImageContinue")) << "the second row takes its place";
        step(4);
        EXPECT_EQ(isOpen(BATTLE_RESULT_VIEW_NAME), !each.closesByItself);
        // Views that wait are closed by hand, so that the next case starts from an ended battle
        // like the others.
        if (isOpen(BATTLE_RESULT_VIEW_NAME)) pilot::tapAt({100, 100});
        EXPECT_EQ(manager().inBattle(), BattleState::STATE_END);
    }
    // Events add up over the whole loop: four battles, one exit for each, whether the view closed
    // by itself or by a tap.
    EXPECT_EQ(eventCount(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY), 4);
}

TEST_F(BattleResults, AVictoryWithoutAwardsShowsOnlyItsTitleAndWaitsForATap) {
    enterPlain();
    finish("result: 1 star: 3");
    EXPECT_TRUE(shows("ImageContinue"));
    step(4);
    EXPECT_FALSE(shows("PanelExp"));
    EXPECT_FALSE(shows("Image_bg1"));
    pilot::tapAt({100, 100});
    expectBackInTown(true);
}

// The bubble stands just above the potions, and the bar must still read above it.
TEST_F(BattleResults, TheFirstTasksBubbleLeavesTheExperienceBarClear) {
    // Stands in for a main task in progress, which the bubble needs. It is set before the battle
    // so that the answer is there when the result opens.
    featureLinks().mainTaskId = [] { return 1; };
    enterPlain();
    finish(POTIONS);
    step(4);
    const auto bubble = pilot::findOnScreen("bubble");
    const auto bar = pilot::findOnScreen("PanelExp");
    ASSERT_TRUE(bubble && bar);
    EXPECT_FALSE(bubble->worldBox().intersects(bar->worldBox()));
    EXPECT_FALSE(bar->worldBox().intersects(pilot::findOnScreen("title")->worldBox()));
    pilot::tapAt({100, 100});
}

TEST_F(BattleResults, UnderTrusteeshipVictoryAndCardsGoOnByThemselves) {
    enterPlain();
    manager().setTrusteeship(2);
    // The card reward arrives before the battle's result, so it is ready when the victory view
    // gives way to the cards.
    push<p16::sc_16015>("dup_type: 2 id: 20501 stars: 2 items { bonustype { low: 302001 } count: 1 }");
    finish(POTIONS);
    step(2.5);
    EXPECT_TRUE(TURN_REWARD_VIEW.isOpen());
    // The probe takes a second of its own, so the cards have until 8.5 seconds after the result to
    // finish: 2.5 + 1 + 5. Nothing is tapped in all that time.
    EXPECT_TRUE(holdsGainTips());
    step(5);
    EXPECT_FALSE(TURN_REWARD_VIEW.isOpen());
    expectBackInTown(true);
}

// No result is pushed here: answering the box sends one request, and the player is back in town
// with a lost battle reported.
TEST_F(BattleResults, FleeingOpensNoResultAndLetsTheGainTipsGo) {
    enterPlain();
    runToTurn();
    EXPECT_TRUE(holdsGainTips());
    tap("escapeBtn");
    answerBox(1);
    EXPECT_EQ(sentTexts<p13::cs_13013>().size(), 1u);
    expectBackInTown(false);
}

TEST_F(BattleResults, TheNextBattleClosesAResultThatIsStillOpen) {
    enterPlain();
    finish("result: 2");
    ASSERT_TRUE(isOpen(FIGHT_FAIL_VIEW_NAME));
    // Entered with the defeat still on screen and no tap to close it. The new fight must clear the
    // old view, show its own controls and hold the gain tips again.
    enterPlain();
    EXPECT_FALSE(isOpen(FIGHT_FAIL_VIEW_NAME));
    EXPECT_TRUE(shows("btnauto"));
    EXPECT_TRUE(holdsGainTips());
}

TEST_F(BattleResults, AReplayCanBeLeftAtOnce) {
    enterPlain("id: 2 round_info { round: 1 }");
    EXPECT_FALSE(isOpen(FIGHT_SKILL_BAR_VIEW_NAME));
    tap("leave_replay");
    EXPECT_EQ(world().sceneStatus(), SceneStatus::MAP);
    EXPECT_FALSE(manager().hasField());
    EXPECT_FALSE(holdsGainTips());
}

// With the hit points set to 0, the same name lands on the second panel here under result 1 and in
// the next test under result 2.
TEST_F(BattleResults, AReplayShowsTheWinnerFirstAndPlaysAgain) {
    enter({ownPlayer(), hero(2, 1, 1), monster(11, 2, 1)}, "id: 2 round_info { round: 1 }");
    choices().setCurHp(0);
    finish("result: 1");
    EXPECT_EQ(textOf("PanelUnit2/LabelName"), "小岚");
    tap("再看一次");
    runUntil([] { return shows("leave_replay"); });
    // The run that finished counts as one exit; starting the replay again must not add another.
    EXPECT_EQ(eventCount(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY), 1);
}

TEST_F(BattleResults, AReplayPutsTheGuardAtTheHeadOfItsSideAndShowsNoOneWhenTheViewerTookNoPart) {
    constexpr auto GUARD = "proto_id { low: 110004 }";
    enter({ownPlayer(), monster(11, 2, 1), monster(12, 1, 2, GUARD)}, "id: 2 round_info { round: 1 }");
    choices().setCurHp(0);
    finish("result: 2");
    EXPECT_EQ(textOf("PanelUnit1/LabelName"), "竞技场守卫") << "the viewer lost: the defenders come first";
    EXPECT_EQ(textOf("PanelUnit2/LabelName"), "小岚");
    const auto headAt = [](int id) { return pilot::findOnScreen("PanelUnit1/head" + std::to_string(id))->x(); };
    // The guard, 12, is listed after 11 when the battle is entered, yet has to stand to the left
    // of it. Entry order alone would give the opposite.
    EXPECT_LT(headAt(12), headAt(11));
    EXPECT_TRUE(shows("PanelUnit2/head1"));
    tap("PanelUnit1/head12");
    EXPECT_TRUE(showsText("无法查看竞技场守卫！"));
    tap("ButtonExit");

    // Another proto id on the player's unit makes the viewer a stranger to this fight. The heads
    // of both sides stay hidden, while the button to watch again remains.
    enter({ownPlayer("proto_id { low: 77 }"), monster(11, 2, 1)}, "id: 2 round_info { round: 1 }");
    finish("result: 1");
    EXPECT_TRUE(shows("ButtonResee"));
    EXPECT_FALSE(shows("head1"));
    EXPECT_FALSE(shows("head11"));
}

TEST_F(BattleResults, DefeatProposesOnlyWhatApplies) {
    // Chooses afresh at every call, so each change to the player or the heroes below shows in the
    // next list without opening a view.
    const auto titles = [] {
        std::vector<std::string> list;
        for (const auto* guide : Fight::FightFailView::chooseGuides()) list.push_back(guide->title);
        return list;
    };
    player().level = 3;
    EXPECT_THAT(titles(), testing::IsEmpty());
    const auto hero = addHero(5, 601001);
    EXPECT_THAT(titles(), ElementsAre("上阵"));
    player().level = 29;
    // The order is part of the check: deploying a hero comes first. The second place may go to
    // either of two proposals, so both are accepted.
    EXPECT_THAT(titles(), ElementsAre("上阵", testing::AnyOf("主角升级", "获得英雄")));

    EXPECT_FALSE(Fight::FailureGuideCondition::evaluate("c18")) << "the hero is not deployed";
    // An unknown condition counts as not met, so a proposal with a mistyped key stays hidden,
    // while the literal word true lets one through unconditionally.
    EXPECT_FALSE(Fight::FailureGuideCondition::evaluate("c99"));
    EXPECT_TRUE(Fight::FailureGuideCondition::evaluate("true"));
}

TEST_F(BattleResults, AProposalEndsTheBattleAndAsksForItsScreen) {
    player().level = 29;
    enterPlain();
    finish("result: 2");
    step(1);
    // One tap does three things that are checked in turn: it closes the defeat, ends the battle
    // with a single exit, and asks for the abyss, whose refusal shows a second later.
    tap("前往黑暗深渊");
    EXPECT_FALSE(isOpen(FIGHT_FAIL_VIEW_NAME));
    EXPECT_THAT(events(GLOBAL_EVENT.BATTLE_EXIT_NOTIFY), ElementsAre(false));
    EXPECT_EQ(manager().inBattle(), BattleState::STATE_END);
    step(1);
    EXPECT_TRUE(showsText("开启黑暗深渊")) << "the abyss is still locked, and says what opens it";
}

TEST_F(BattleResults, DefeatCardsStandSideBySideAboveTheMiddle) {
    player().level = 29;
    enterPlain();
    finish("result: 2");
    step(1);
    auto left = pilot::findOnScreen("主角升级")->parent()->worldBox();
    auto right = pilot::findOnScreen("获得英雄")->parent()->worldBox();
    // Which proposal gets which side is not fixed, so the boxes are sorted by x before the gap
    // between them and the middle of the pair are measured.
    if (left.x > right.x) std::swap(left, right);
    EXPECT_DOUBLE_EQ(left.center().y, pf::DESIGN_SIZE.height / 2 + 50);
    EXPECT_DOUBLE_EQ(right.center().y, left.center().y);
    EXPECT_DOUBLE_EQ(right.x - left.right(), 50);
    EXPECT_DOUBLE_EQ((left.x + right.right()) / 2, pf::DESIGN_SIZE.width / 2);
}

TEST_F(BattleResults, ATapOnACardOutsideItsButtonClosesTheDefeat) {
    player().level = 29;
    enterPlain();
    finish("result: 2");
    step(1);
    pilot::tapAt(pilot::findOnScreen("主角升级")->worldBox().center());
    step(0.1);
    EXPECT_FALSE(isOpen(FIGHT_FAIL_VIEW_NAME));
    expectBackInTown(false);
}

// The picture comes from the template's row when both the keyword and the row are known. An
// unknown id, no id at all, or an unknown keyword with a good id ends at the same head picture.
TEST_F(BattleResults, ADefeatCardsPictureFallsBackToTheHeadWhenItsRowIsMissing) {
    using Fight::FightFailView;
    constexpr int ARMOUR = 101002;
    constexpr int UNKNOWN = 999999;
    const std::string armourIcon = Pack::CheckItem::findTemplate(ARMOUR)->icon + ".png";
    const struct {
        std::string_view icon;
        std::optional<int> templateId;
        std::string picture;
    } cases[] = {
        {"upgrade_equip", ARMOUR, armourIcon},
        {"upgrade_equip", UNKNOWN, "head_800400.png"},
        {"upgrade_equip", std::nullopt, "head_800400.png"},
        {"self_skill_icon", UNKNOWN, "head_800400.png"},
        {"levelup_hero", UNKNOWN, "head_800400.png"},
        {"no_such_keyword", ARMOUR, "head_800400.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FightFailView::pictureFor(c.icon, {.templateId = c.templateId}), c.picture)
            << c.icon << " " << c.templateId.value_or(0);
    }
}

// The activity state is set before the battle is entered. Without a tap the defeat is still open
// at 2.5 seconds and gone by 3.5.
TEST_F(BattleResults, ADefeatInAGuildBossFightClosesByItself) {
    fw::getDataProxy<Character::CharacterDataProxy>().actState = Character::STATE_TYPE::UNION_BOSS;
    enterPlain();
    finish("result: 2");
    step(2.5);
    EXPECT_TRUE(isOpen(FIGHT_FAIL_VIEW_NAME));
    step(1);
    EXPECT_FALSE(isOpen(FIGHT_FAIL_VIEW_NAME));
    expectBackInTown(false);
}

TEST(CardDivision, FindsTheCardsThatAddUpToTheReward) {
    const Items display = {{302001, 1}, {1, 6}, {302001, 2}, {1, 8}, {302001, 3}};
    // Two cards must make up the reward. Cards 0 and 2 also add up to three of 302001, but with
    // card 1 for the other item that would take three cards, so cards 1 and 4 are the answer.
    const auto matched = divideItems({{302001, 3}, {1, 6}}, 2, display);
    EXPECT_EQ(matched.won, (Items{display[1], display[4]}));
    EXPECT_EQ(matched.shown, (Items{display[0], display[2], display[3]}));

    // When no choice adds up, the first cards are taken, as many as there are stars: 0 and 1 are
    // won and three are left to show. With no display at all, the whole reward counts as won, even
    // five items for two stars.
    const auto unmatched = divideItems({{7, 1}}, 2, display);
    EXPECT_EQ(unmatched.won, (Items{display[0], display[1]}));
    EXPECT_EQ(unmatched.shown.size(), 3u);
    EXPECT_EQ(divideItems(display, 2, {}).won, display);
}

TEST_F(BattleResults, CardsFlipOncePerStarAndTheDoubleIsBoughtOnce) {
    int closings = 0;
    player().rechargingDiamond = 100;
    TURN_REWARD_VIEW.open({LATE_STAGE, 2, {{302001, 1}, {302999, 2}, {1, 50}}, [&] { ++closings; }});
    step(2);
    for (const auto* back : {"cardbg2", "cardbg5"}) tap(back);
    // Two stars are spent on cards 2 and 5, so this third tap must leave card 1 unflipped.
    pilot::tapAt(pilot::findOnScreen("cardbg1")->worldPosition());
    step(2);
    EXPECT_TRUE(shows("card2/getflag") && shows("card5/getflag"));
    EXPECT_FALSE(shows("card1/getflag"));

    tap("Button_double");
    // A second tap while the answer is outstanding sends nothing more: one request is on record.
    // Answer 1 leaves the view open, and answer 0 closes it and runs the callback once.
    tap("Button_double");
    EXPECT_THAT(sentTexts<p16::cs_16019>(), ElementsAre("seq { seq: 1 }"));
    push<p16::sc_16019>("result: 1");
    tap("Button_double");
    EXPECT_EQ(closings, 0);
    push<p16::sc_16019>("result: 0");
    EXPECT_EQ(closings, 1);
}

// Once the cards flip by themselves, nothing asks the player to tap one.
TEST_F(BattleResults, AutomaticFlipsTakeAwayThePromptToTap) {
    TURN_REWARD_VIEW.open({LATE_STAGE, 3, {{302001, 1}, {302999, 2}, {1, 50}}});
    step(2);
    ASSERT_TRUE(shows("ImageFP"));
    tap("自动翻牌");
    EXPECT_FALSE(shows("ImageFP"));
    // Looks again while the cards are flipping, since the prompt could come back between two
    // flips.
    step(1.2);
    EXPECT_FALSE(shows("ImageFP"));
    EXPECT_FALSE(shows("aotuBtn"));
}

// With no star there is no card to flip, so the flips cannot lead to the end; the button is the
// way to leave.
TEST_F(BattleResults, CardsWithoutAStarHaveAWayOut) {
    TURN_REWARD_VIEW.open({LATE_STAGE, 0, {{302001, 1}}});
    step(4);
    tap("Button_ok");
    EXPECT_FALSE(TURN_REWARD_VIEW.isOpen());
}

TEST_F(BattleResults, TheTrusteeshipDialogWarnsOfReducedRewards) {
    // Chosen to sit on the edge: 49 + 1 = 50 gives no warning, and one more run, 49 + 2 = 51,
    // brings it up. The value handed to the manager confirms that two runs were picked.
    fw::getDataProxy<Dungeons::DungeonsDataProxy>().challengeCount = 49;
    TRUSTEESHIP_VIEW.open({LATE_STAGE});
    EXPECT_EQ(textOf("spend"), "1/50");
    EXPECT_FALSE(shows("bg/tips"));
    tap("BtnPlus");
    EXPECT_TRUE(shows("bg/tips"));
    tap("btnOk");
    EXPECT_EQ(manager().trusteeship(), 2);
}

TEST_F(BattleResults, TheChestLaysOutALongListOfAwardsOnTheScreenAndThenCallsBack) {
    for (const size_t count : {size_t{3}, size_t{20}}) {
        int calls = 0;
        EXTRACT_BOX_VIEW.open({Items(count, {302001, 1}), [&calls] { ++calls; }});
        // Awards come out 0.3 seconds apart, so the wait grows with their number: 2.9 seconds for
        // 3 awards, 8 for 20.
        step(1 + 0.3 * static_cast<double>(count) + 1);
        const auto panel = pilot::findOnScreen("Panel");
        ASSERT_TRUE(panel);
        std::vector<pf::Rect> boxes;
        for (const auto& node : panel->children()) {
            if (std::dynamic_pointer_cast<Util::UIItemIcon>(node)) boxes.push_back(node->worldBox());
        }
        ASSERT_EQ(boxes.size(), count);
        for (size_t i = 0; i < count; ++i) {
            const pf::Rect& box = boxes[i];
            // At the normal spacing 20 awards would need 20 * 78 + 19 * 20 = 1940 units, more than
            // the screen's width, so a long row has to be drawn closer together and still keep its
            // order from left to right.
            EXPECT_TRUE(box.x >= 0 && box.right() <= pf::DESIGN_SIZE.width) << count << " awards, award " << i + 1;
            if (i > 0) EXPECT_GT(box.x, boxes[i - 1].x);
        }
        if (count == 3) {
            const pf::Rect row = pilot::findOnScreen("PanelLabel")->worldBox();
            EXPECT_DOUBLE_EQ(row.width, 3 * 78 + 2 * 20) << "cells of 78, 20 apart";
            EXPECT_DOUBLE_EQ(row.center().x, pf::DESIGN_SIZE.width / 2);
            EXPECT_DOUBLE_EQ(boxes[1].x - boxes[0].x, 98);
            EXPECT_DOUBLE_EQ(boxes[2].x - boxes[1].x, 98);
        }
        // The callback belongs to the closing, not to the last award landing: with the whole row
        // laid out it has not run yet.
        EXPECT_EQ(calls, 0);
        step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(EXTRACT_BOX_VIEW.isOpen());
    }
}

// The icons of a chest's awards, in the order they were made.
std::vector<std::shared_ptr<Util::UIItemIcon>> chestIcons() {
    std::vector<std::shared_ptr<Util::UIItemIcon>> icons;
    for (const auto& node : pilot::findOnScreen("Panel")->children()) {
        // Picked by type, because the panel has other children too, such as the chest's burst.
        if (auto icon = std::dynamic_pointer_cast<Util::UIItemIcon>(node)) icons.push_back(std::move(icon));
    }
    return icons;
}

// Steps frame by frame until the chest has let out that many awards; gives the time it took.
double stepUntilAwards(BattleResults& test, size_t count) {
    double seconds = 0;
    // Gives up after 2 seconds, so an award that fails to come ends in a failed check and not in
    // an endless loop. If enough awards are already out, no time passes and the result is 0.
    while (chestIcons().size() < count && seconds < 2) {
        test.step(1.0 / 30);
        seconds += 1.0 / 30;
    }
    return seconds;
}

TEST_F(BattleResults, TheChestBurstsLeftOfTheMiddleAndEachAwardFliesFromBelowItToItsCell) {
    EXTRACT_BOX_VIEW.open({Items{{302001, 1}, {400001, 2}}});
    const auto panel = pilot::findOnScreen("Panel");
    ASSERT_TRUE(panel);
    // Searched before any time has passed, while no award has been let out; the chest is the first
    // child without a name.
    const auto chest = std::ranges::find_if(panel->children(), [](const auto& node) { return node->name().empty(); });
    ASSERT_NE(chest, panel->children().end());
    EXPECT_EQ((*chest)->position(), pf::Vec2(568 - 60, 320 - 50)) << "the burst";

    const auto row = pilot::findOnScreen("PanelLabel");
    double elapsed = 0;
    for (size_t i = 0; i < 2; ++i) {
        elapsed += stepUntilAwards(*this, i + 1);
        // The tolerance is smaller than a frame of 1/30 second, so the award must appear on the
        // exact frame. The second is due at 1.0, when the first lands, and so needs no further
        // stepping.
        EXPECT_NEAR(elapsed, 0.7 + 0.3 * static_cast<double>(i), 0.01) << "after the chest and the flights before";
        const auto icon = chestIcons()[i];
        EXPECT_EQ(icon->position(), pf::Vec2(400, 100)) << "award " << i + 1 << " sets out";
        EXPECT_EQ(icon->scale(), 0);

        step(0.3);
        elapsed += 0.3;
        // Cells start 98 apart, 78 wide plus a gap of 20, and 39 is half a cell. With the row's
        // left edge at 480, the awards land at 519 and 617.
        const double cellMiddle = row->worldBox().x + 98 * static_cast<double>(i) + 39;
        EXPECT_EQ(icon->position(), pf::Vec2(cellMiddle, 350 + 95)) << "award " << i + 1 << " on its cell";
        EXPECT_EQ(icon->scale(), 1);
        const auto name = pilot::findOnScreen(Pack::CheckItem::checkName(i == 0 ? 302001 : 400001));
        ASSERT_TRUE(name) << "award " << i + 1;
        EXPECT_DOUBLE_EQ(name->worldBox().center().x, cellMiddle);
        // Heights grow upwards, so the name lies below the icon when its top is no higher than the
        // icon's lower edge.
        EXPECT_LE(name->worldBox().top(), icon->worldBox().y) << "its name under it, uncovered";
    }
    EXPECT_EQ(row->worldBox().x, (1136 - 176) / 2.0) << "two cells of 78, 20 apart";
}

}  // namespace
}  // namespace gm
