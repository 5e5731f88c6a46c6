/*
 * Checks one chapter's screen: which chapter it opens on, its arrows, stage markers, star boxes,
 * awards and first-clear veil. The fixture's constructor pushes a campaign with one chapter passed
 * and one open, and tests replace parts of it with further messages. From there a test taps nodes,
 * pushes server answers or sends state events, steps the clock, and reads labels, boxes or the
 * requests that were sent. Several tests hold one screen open across many pushes, so the order of
 * message, step and check is part of what they test.
 */
#include <fmt/format.h>

#include <algorithm>

#include "framework/game/state.h"
#include "model/core/global_events.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/unlock/unlock_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "protocol/p10.pb.h"
#include "protocol/p16.pb.h"
#include "protocol/p41.pb.h"
#include "screens/dungeons/hunters_hall_view.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"
#include "ui/icons/item_icon.h"

namespace gm {
namespace {

using namespace testing;
using HuntersHall::HuntersHallView;

/// How far the level item's arrow rises as it bounces.
constexpr double ARROW_JUMP = 15;

/// The first chapter is passed, the second open and the third locked.
struct ChapterScreen : test::TownTest {
    // Chapter 2004 is not in the message, which is what makes it locked. Tests that need other
    // states push the chapters again.
    ChapterScreen() {
        player().level = 45;
        push<p16::sc_16001>(R"(
            chapter_list { chapter_id: 2002 state: 2
                dup_list { dup_id: 20001 state: 2 stars: 3 } dup_list { dup_id: 20101 state: 2 stars: 3 }
                dup_list { dup_id: 20103 state: 2 stars: 3 } dup_list { dup_id: 20106 state: 2 stars: 3 } }
            chapter_list { chapter_id: 2904 state: 1 dup_list { dup_id: 29301 state: 1 } })");
    }

    std::string shownChapter() const { return labelText("nameLabel"); }
    // The label must be on screen and be a pf::Label: the result of the search is dereferenced
    // unchecked, and the cast to a reference throws std::bad_cast for another widget.
    static std::string labelText(std::string_view what) {
        return dynamic_cast<const pf::Label&>(*pilot::findOnScreen(what)).text();
    }
    std::string nameOf(int chapterId) { return dungeons.getChapterWithUID(chapterId)->name; }

    bool toasts(std::string_view words) {
        step(0.5);
        return showsText(words);
    }

    /// Item ids and counts of the award panel's cells.
    std::vector<std::pair<int, std::int64_t>> panelAwards() const {
        std::vector<std::pair<int, std::int64_t>> awards;
        for (const auto& node : AWARD_CONFIRM_PANEL.find()->child("Panel/PanelCell")->children()) {
            // A child of the panel that is not an item icon makes this cast throw, so a changed
            // cell type fails the test instead of being skipped.
            const auto& icon = dynamic_cast<const Util::UIItemIcon&>(*node);
            awards.emplace_back(icon.itemId(), icon.count());
        }
        return awards;
    }

    /// The dark veil of a first clear.
    static bool isVeiled() {
        // The veil is recognised by its colour alone, among the direct children of the popup
        // layer. A new tint or a deeper nesting would make every check read false, including those
        // that expect false.
        const auto& layer = *fw::currentState().getLayer(fw::Layer::Popup);
        return std::ranges::any_of(layer.children(), [](const pf::NodePtr& node) {
            const auto* panel = dynamic_cast<const pf::Panel*>(node.get());
            return panel && panel->backgroundColor() == pf::Color{41, 37, 37, 130};
        });
    }

    Dungeons::DungeonsDataProxy& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
};

TEST_F(ChapterScreen, ALevelOfZeroShowsTheLastOpenChapterAndAnyOtherTheOneAskedFor) {
    // An unset levelUID differs from one set to 0. Zero overrides even a given chapter, so 2004
    // with level 0 lands on 2904, while 2004 alone is shown although it is locked. A real level
    // without a chapter leads to its own chapter, and with both given the chapter wins: 20001
    // belongs to 2002, but 2004 is shown.
    const struct {
        HuntersHallArgs args;
        int shown;
    } cases[] = {
        {{}, 2904},
        {{.levelUID = 0, .chapterUID = 2004}, 2904},
        {{.levelUID = 20001, .chapterUID = 2004}, 2004},
        {{.levelUID = 20001}, 2002},
        {{.chapterUID = 2004}, 2004},
    };
    for (const auto& each : cases) {
        HUNTERS_HALL_VIEW.open(each.args);
        EXPECT_EQ(shownChapter(), nameOf(each.shown)) << each.shown;
        HUNTERS_HALL_VIEW.close();
        step(0.1);
    }
}

TEST_F(ChapterScreen, TheNextChapterAsksForItsLevelAndTheEndsHaveNoArrow) {
    // Passing 2904 and 2004 leaves 2005 as the open chapter, so the player's level is the one
    // thing that can stop the first tap on nextBtn.
    push<p16::sc_16001>(
        "chapter_list { chapter_id: 2904 state: 2 } chapter_list { chapter_id: 2004 state: 2 }"
        "chapter_list { chapter_id: 2005 state: 1 }");
    player().level = 29;
    HUNTERS_HALL_VIEW.open({.chapterUID = 2004});
    tap("nextBtn");
    EXPECT_TRUE(toasts("30级可进入下一章节"));
    EXPECT_EQ(shownChapter(), nameOf(2004));

    player().level = 30;
    tap("nextBtn");
    EXPECT_EQ(shownChapter(), nameOf(2005));
    EXPECT_FALSE(pilot::findOnScreen("nextBtn")) << "chapter 2905 is locked";
    // Three steps back from 2005 go through 2004 and 2904 to 2002, the first chapter, where the
    // back arrow disappears.
    tap("preBtn");
    tap("preBtn");
    tap("preBtn");
    EXPECT_EQ(shownChapter(), nameOf(2002));
    EXPECT_FALSE(pilot::findOnScreen("preBtn"));

    HUNTERS_HALL_VIEW.open({.chapterUID = 2011});
    EXPECT_FALSE(pilot::findOnScreen("nextBtn"));
}

// With every level open, each with its bouncing arrow, no arrow at the top of its bounce lies on another level's
// picture, name plate or chest, in the first chapter's map and in the ten levels' that the others share.
TEST_F(ChapterScreen, NoLevelsArrowLiesOnAnotherLevel) {
    const std::pair<int, std::vector<int>> chapters[] = {
        {2002, {20001, 20101, 20102, 20103, 20106, 20107}},
        {2904, {29301, 29302, 29303, 29304, 29305, 29306, 29307, 29308, 29309, 29310}},
    };
    // Overlaps are gathered over both chapters and compared at the end, so a failure lists every
    // clash and not just the first.
    std::vector<std::string> covered;
    for (const auto& [chapter, levels] : chapters) {
        std::string list;
        for (const int level : levels) list += fmt::format("dup_list {{ dup_id: {} state: 1 }} ", level);
        push<p16::sc_16001>(fmt::format("chapter_list {{ chapter_id: {} state: 1 {}}}", chapter, list));
        HUNTERS_HALL_VIEW.open({.chapterUID = chapter});
        step();
        std::vector<std::pair<std::string, pf::Rect>> marks;
        for (const int level : levels) {
            const auto holder = pilot::findOnScreen(fmt::format("level_{}", level));
            ASSERT_TRUE(holder) << level;
            marks.emplace_back(fmt::format("{}'s picture", level), holder->findPath("picture")->worldBox());
            // The box of the label's parent is taken, so the whole plate counts and not just its
            // text.
            marks.emplace_back(fmt::format("{}'s name", level), holder->findPath("name")->parent()->worldBox());
            // A stage without a chest is fine and adds no mark, whereas a stage without its holder
            // stops the test above.
            if (const auto chest = pilot::findOnScreen(fmt::format("chest_{}", level)))
                marks.emplace_back(fmt::format("{}'s chest", level), chest->findPath("box")->worldBox());
        }
        for (const int level : levels) {
            const auto arrow = pilot::findOnScreen(fmt::format("level_{}", level))->findPath("arrow");
            ASSERT_TRUE(arrow->isVisible()) << level;
            const pf::Rect resting = arrow->worldBox();
            // The y axis points up, so adding to y raises the box. The top of the bounce is
            // computed from the arrow's present place instead of being waited for.
            const pf::Rect highest{resting.x, resting.y + ARROW_JUMP, resting.width, resting.height};
            for (const auto& [name, box] : marks) {
                // Marks begin with their stage's id, and this prefix leaves out the arrow's own
                // stage. It works because the ids all have five digits, so none is the beginning
                // of another.
                if (!name.starts_with(std::to_string(level)) && highest.intersects(box))
                    covered.push_back(fmt::format("{}'s arrow on {}", level, name));
            }
        }
    }
    EXPECT_THAT(covered, IsEmpty());
}

TEST_F(ChapterScreen, TheLeftChallengesFollowTheDailyCount) {
    HUNTERS_HALL_VIEW.open();
    EXPECT_TRUE(showsText("50/50"));
    // The label shows what is left of 50: a count of 49 leaves 1, 50 leaves 0, and 57 also reads 0
    // instead of going negative.
    for (const auto& [count, shown] : {std::pair(49, "1/50"), std::pair(50, "0/50"), std::pair(57, "0/50")}) {
        push<p10::sc_10009>("info { type: 2 subtype: 2 value: " + std::to_string(count) + " }");
        EXPECT_TRUE(showsText(shown)) << count;
    }
}

TEST_F(ChapterScreen, ATeamComesBeforeAFullBagAndEitherKeepsTheScreen) {
    HUNTERS_HALL_VIEW.open();
    push<p41::sc_41000>("team_info { team_id: 1 user_list { id { high: 0 low: 5 } is_leader: 1 } }");
    sendStateEvent(HuntersHallConst::STATE_EVENT.ON_CHALLENGE, 29301);
    EXPECT_TRUE(toasts("组队状态下，无法挑战"));
    EXPECT_FALSE(showsText("包裹已满，无法挑战"));
    EXPECT_TRUE(HUNTERS_HALL_VIEW.isOpen());
}

TEST_F(ChapterScreen, AStarAwardShowsTheDropOfItsThresholdOrTheReasonItWasRefused) {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2904});
    // The panel is confirmed before the helper returns, so the next call reads the cells of its
    // own award.
    const auto awardsOf = [this](int stars) {
        push<p16::sc_16010>("id: 2904 reason: 0 stars: " + std::to_string(stars));
        step(0.1);
        const auto awards = panelAwards();
        tap("ButtonOk");
        step(0.1);
        return awards;
    };
    const auto nine = awardsOf(9);
    // Seven stars match no threshold of the chapter, and the answer then falls back to one drop
    // instead of an empty panel.
    const auto unmatched = awardsOf(7);
    ASSERT_THAT(unmatched, Not(IsEmpty()));
    EXPECT_NE(nine, unmatched);
    EXPECT_EQ(unmatched.front().second, 30) << "drop 939001 gives the crystals of six stars";
    EXPECT_EQ(nine.front().second, 45);

    const struct {
        int reason;
        const char* text;
    } refusals[] = {{99, "服务器繁忙，领取奖励失败"},
                    {3, "该奖励已经领取过了"},
                    {5, "星级不足，无法领取奖励"},
                    {6, "获取章节信息错误，无法领取奖励"},
                    {7, "没有奖励可领取"}};
    for (const auto& refusal : refusals) {
        push<p16::sc_16010>("id: 2904 stars: 6 reason: " + std::to_string(refusal.reason));
        EXPECT_TRUE(toasts(refusal.text)) << refusal.reason;
        EXPECT_FALSE(AWARD_CONFIRM_PANEL.isOpen());
        // The pause lets one refusal's words pass before the next reason is pushed.
        step(3);
    }
}

TEST_F(ChapterScreen, TheStarBarShowsTheHighestThresholdFirstAndAsksOnlyForAReadyBox) {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2002});
    // The stages pushed for this chapter carry 12 stars in all, yet the bar reads 6/9, so not
    // every stage counts towards it.
    EXPECT_TRUE(showsText("6/9"));
    // A chapter with two thresholds fills the slots from star3 downwards, which leaves star1
    // hidden.
    EXPECT_EQ(labelText("star3/value"), "9");
    EXPECT_EQ(labelText("star2/value"), "6");
    EXPECT_FALSE(pilot::findOnScreen("star1"));

    // Of the 14 stars given here the bar counts 8 out of 12. Eight needs the 2 stars of 29310, so
    // a stage's stars count even while its state is 1.
    push<p16::sc_16001>(R"(chapter_list { chapter_id: 2904 state: 1
        dup_list { dup_id: 29301 state: 2 stars: 3 } dup_list { dup_id: 29302 state: 2 stars: 3 }
        dup_list { dup_id: 29304 state: 2 stars: 3 } dup_list { dup_id: 29307 state: 3 stars: 3 }
        dup_list { dup_id: 29310 state: 1 stars: 2 } })");
    tap("nextBtn");
    EXPECT_TRUE(showsText("8/12"));
    // With 8 stars just the lowest of the three boxes, at 6, is ready. The taps on the two higher
    // ones must not send a request.
    tap("star3/box");
    tap("star2/box");
    tap("star1/box");
    EXPECT_THAT(sentTexts<p16::cs_16010>(), ElementsAre("id: 2904 stars: 6"));
    const auto readyBox = [] { return HUNTERS_HALL_VIEW.find<HuntersHallView>()->getGuideTargetByChildIndex({{5}}); };
    EXPECT_EQ(readyBox().at(0)->parent()->name(), "star1");

    // Chapter 2002 has 6 of 9 stars, and once this award is received no box of it is ready, so the
    // guide has nothing to point at.
    push<p16::sc_16001>("chapter_list { chapter_id: 2002 state: 2 award_info { index: 1 pass_award_recved: true } }");
    tap("preBtn");
    EXPECT_THAT(readyBox(), Each(IsNull())) << "the third slot, ready in the chapter before, is hidden";
}

TEST_F(ChapterScreen, AFirstClearIsCelebratedOnceNoDialogIsLeftExceptAtTheFirstChaptersLastStage) {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2002});
    // The stage has to be selected before the answer is pushed: the message carries no stage, and
    // the same push brings the veil for 20103 but not for 20106.
    const auto celebrates = [this](int selectedLevel) {
        sendStateEvent(HuntersHallConst::STATE_EVENT.ON_SELECT_LEVEL, selectedLevel);
        push<p16::sc_16018>("first_pass_all: true");
        step(1.2);
        return isVeiled();
    };
    EXPECT_FALSE(celebrates(20106));
    EXPECT_TRUE(celebrates(20103));
    // Five seconds let the veil go. Without them the next check would find the old veil and take
    // it for a new one.
    step(5);
    EXPECT_FALSE(celebrates(20106)) << "the veil went with its words";
    push<p16::sc_16018>("first_pass_all: false");
    // Four answers were pushed, three of them true. The false one raises no event.
    EXPECT_EQ(eventCount(DungeonsConst::STATE_EVENT.RESPONSE_PASS_ALL), 3);
}

TEST_F(ChapterScreen, AFirstClearInABattleWaitsForTheBattleAndThenForTheLevelUpDialog) {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2002});
    // The battle has to be running when the answer arrives, since the answer is pushed once and
    // must be kept until the veil can be shown.
    beginBattle();
    push<p16::sc_16018>("first_pass_all: true");
    step(2);
    EXPECT_FALSE(isVeiled());

    // The dialog is opened before the battle ends, so that no moment is free for the veil between
    // the two.
    LEVELUP_DIALOG_VIEW.open({.oldLevel = 44});
    endBattle();
    step(2);
    EXPECT_FALSE(isVeiled()) << "the level-up dialog is open";
    LEVELUP_DIALOG_VIEW.close();
    step(0.1);
    EXPECT_TRUE(isVeiled());
}

// A chest's gains float one after another as the player opens a stage's panel: within a look and a glide those that
// started before it, and from the start those that follow, stand within the panel or beside it, never across its
// frame.
TEST_F(ChapterScreen, GainsStandClearOfTheFrameOfAStagesPanelThatOpensOverThem) {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2002});
    step(1);
    // The two gains start 0.8 seconds apart, so they are at different points of their flight when
    // the panel opens. The third gain starts after it has opened.
    for (const int item : {3, 1}) {
        prompts().gainedItem(item, 20);
        step(0.8);
    }
    tap("level_20103/area");
    ASSERT_TRUE(HUNTERS_HALL_FIGHT_VIEW.isOpen());
    prompts().gainedItem(302001, 3);
    step(0.4);
    const pf::Rect frame = HUNTERS_HALL_FIGHT_VIEW.find()->child("frame")->worldBox();
    constexpr double BAND = 16;
    // These are four strips, each 16 thick and lying just inside the frame's border. A gain wholly
    // within the panel or wholly outside touches none of them, while one that crosses the border
    // does.
    const test::Boxes edges{{"its left", {frame.x, frame.y, BAND, frame.height}},
                            {"its right", {frame.right() - BAND, frame.y, BAND, frame.height}},
                            {"its bottom", {frame.x, frame.y, frame.width, BAND}},
                            {"its top", {frame.x, frame.top() - BAND, frame.width, BAND}}};
    const auto seen = [&] { return edges; };
    // The watch names two gains, not three: the one of item 3, the oldest, is not among those it
    // sees.
    EXPECT_THAT(test::expectGainsClearOf(*this, seen, 1.2), ElementsAre("获得微型经验药水x3", "获得金币x20"));
}

TEST_F(ChapterScreen, FailedSweepAnswersSayWhy) {
    HUNTERS_HALL_VIEW.open();
    push<p16::sc_16005>("result: false dup_id: 20001 reason: 3");
    EXPECT_TRUE(toasts("扫荡失败，请稍后再试"));
    step(3);
    // This answer's text carries the stage and the reason it was sent, 20001 and 4, while the one
    // before hides its reason behind general words.
    push<p16::sc_16017>("result: false dup_id: 20001 reason: 4");
    EXPECT_TRUE(toasts("Failed to get sweep award level [20001], the error code is [4]"));
}

}  // namespace
}  // namespace gm
