// The level race's panel: running with its countdown, decided with each side's result, and the claim on closing.
#include "screens/level_pk/level_pk_view.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "model/level_pk/level_pk_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p36.pb.h"
#include "support/app/town_test.h"
#include "ui/icons/award_preview.h"

namespace gm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Writes an sc_36400 message in protobuf text form. The end time is in seconds of the server's
// clock, and the default of 0 serves races already decided. The default level of 20 equals the
// player's own, so a test that needs unequal levels has to pass another.
std::string raceInfo(int pkResult, int endTime = 0, int targetLevel = 20) {
    return "result: 0 level_type: 4 target_id { high: 0 low: 71 } target_name: \"晨星\" target_lv: " +
           std::to_string(targetLevel) + " pk_result: " + std::to_string(pkResult) +
           " end_time: " + std::to_string(endTime);
}

struct LevelRace : test::TownTest {
    // Level 20 matches the opponent's default level, which makes experience the tie-breaker.
    LevelRace() { signIn("lev: 20"); }
};

TEST_F(LevelRace, AWinAtEqualLevelsNamesTheExperienceAndClosingClaimsOnce) {
    push<p36::sc_36400>(raceInfo(PK_RESULT::WON));
    step(0.5);
    ASSERT_TRUE(LEVEL_PK_VIEW.isOpen());
    EXPECT_TRUE(showsText("胜利"));
    // Both sides show their result: the player's win and the opponent's narrow loss.
    EXPECT_TRUE(showsText("惜败"));
    EXPECT_TRUE(showsText("等级：20\n经验较多"));
    EXPECT_TRUE(showsText("晨星"));
    // A fresh result does not take taps at once: the next test's tap after 0.2 seconds is ignored
    // and its tap after 0.9 seconds counts. Here a full second has passed.
    step(0.5);
    tap("领取奖励");
    step(0.5);
    EXPECT_FALSE(LEVEL_PK_VIEW.isOpen());
    EXPECT_EQ(sent<p36::cs_36401>().size(), 1U);
}

TEST_F(LevelRace, AResultThatComesUpUnderATapMeantForTheTownWaitsToBeSeen) {
    openAllSystems();
    step(1);
    const auto activities = pilot::findOnScreen("活动");
    ASSERT_TRUE(activities);
    // The place is taken before the panel comes up, so both later taps land where the town's
    // button stood.
    const pf::Vec2 finger = activities->worldBox().center();
    push<p36::sc_36400>(raceInfo(PK_RESULT::WON));
    step(0.2);
    ASSERT_TRUE(LEVEL_PK_VIEW.isOpen());
    pilot::tapAt(finger);
    step(0.2);
    EXPECT_TRUE(LEVEL_PK_VIEW.isOpen()) << "the tap was meant for the town";
    // The early tap must have no effect at all: no claim is sent, and it does not reach the town's
    // button beneath either.
    EXPECT_THAT(sent<p36::cs_36401>(), IsEmpty());
    EXPECT_THAT(viewNames(), Not(Contains("Activity.ActivityView")));

    step(0.5);
    pilot::tapAt(finger);
    step(0.2);
    EXPECT_FALSE(LEVEL_PK_VIEW.isOpen()) << "once seen, the background closes the panel";
    EXPECT_EQ(sent<p36::cs_36401>().size(), 1U);
}

TEST_F(LevelRace, ADrawAtEqualLevelsNamesNoExperience) {
    push<p36::sc_36400>(raceInfo(PK_RESULT::DRAW));
    step(0.5);
    EXPECT_FALSE(showsText("等级：20\n经验较多"));
    const auto texts = this->texts();
    // A draw gives both sides the same word, hence two.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "平局"), 2);
}

TEST_F(LevelRace, ARunningRaceCountsDownOnTheHudAndThePanelAndClaimsNothing) {
    const auto end = static_cast<int>(Util::getServerTime()) + 75;
    // Clears what the sign-in raised, so that the one event counted below comes from this push.
    clearEvents();
    push<p36::sc_36400>(raceInfo(PK_RESULT::RUNNING, end));
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.LEVEL_PK_VISIBLE), 1);
    EXPECT_FALSE(LEVEL_PK_VIEW.isOpen()) << "a running race only shows on the HUD";
    LEVEL_PK_VIEW.open();
    step(0.2);
    EXPECT_EQ(sent<p36::cs_36400>().size(), 1U) << "opened without the race, the panel asks for it";
    push<p36::sc_36400>(raceInfo(PK_RESULT::RUNNING, end));
    // About 1.4 seconds have gone since the end was set 75 seconds ahead, leaving 73.6. Either way
    // of rounding is accepted.
    step(1.2);
    EXPECT_TRUE(showsText("01:14") || showsText("01:13"));
    tap("boxBtn");
    step(0.3);
    EXPECT_TRUE(showsText("可获得奖励：")) << "the win's reward";
    HeroRoad::SuperAwardPreview::hide();
    // Runs past the end, 80 seconds against 75: the clock has to stop at zero and not go below it.
    step(80);
    EXPECT_TRUE(showsText("00:00"));
    EXPECT_FALSE(LEVEL_PK_VIEW.find<LevelPKView>()->isCountingDown());
    tap("closeBtn");
    step(0.5);
    EXPECT_FALSE(LEVEL_PK_VIEW.isOpen());
    // No result was pushed after the time ran out, so the race still counts as running and closing
    // the panel has nothing to claim.
    EXPECT_THAT(sent<p36::cs_36401>(), IsEmpty());
}

// The countdown's caption once sat across its panel's top edge.
TEST_F(LevelRace, TheCountdownsCaptionAndTimeStandInsideTheirPanel) {
    LEVEL_PK_VIEW.open();
    push<p36::sc_36400>(raceInfo(PK_RESULT::RUNNING, static_cast<int>(Util::getServerTime()) + 75));
    step(1.2);
    const pf::Rect panel = pilot::findOnScreen("timebg")->worldBox();
    // The caption is looked up by its text, the time by its node's name.
    for (const char* text : {"剩余时间", "timeLabel"}) {
        const pf::NodePtr shown = pilot::findOnScreen(text);
        ASSERT_TRUE(shown) << text;
        const pf::Rect box = shown->worldBox();
        // The two points are opposite corners, so when both lie inside, the whole box does.
        EXPECT_TRUE(panel.contains(box.origin()) && panel.contains({box.right(), box.top()})) << text;
    }
}

TEST_F(LevelRace, TheCountdownKeepsTheEndTimeItStartedWith) {
    const auto end = static_cast<int>(Util::getServerTime()) + 75;
    LEVEL_PK_VIEW.open();
    step(0.2);
    push<p36::sc_36400>(raceInfo(PK_RESULT::RUNNING, end));
    step(1.2);
    // The countdown is already running when the later end arrives. About 2.4 of the 75 seconds are
    // gone at the check, so it reads 01:13 or 01:12; had it taken the new end, it would read ten
    // minutes more.
    push<p36::sc_36400>(raceInfo(PK_RESULT::RUNNING, end + 600));
    step(1);
    EXPECT_TRUE(showsText("01:13") || showsText("01:12"));
    EXPECT_FALSE(showsText("11:13") || showsText("11:12"));
}

TEST_F(LevelRace, ADecidedRaceTurnsTheOpenPanelToItsResult) {
    const auto end = static_cast<int>(Util::getServerTime()) + 600;
    LEVEL_PK_VIEW.open();
    step(0.2);
    // The opponent's level of 21 differs from the player's 20, so the result must not mention
    // experience. No frame passes between the two messages, and the open panel still has to end on
    // the second.
    push<p36::sc_36400>(raceInfo(PK_RESULT::RUNNING, end, 21));
    push<p36::sc_36400>(raceInfo(PK_RESULT::LOST, end, 21));
    step(0.5);
    const auto names = viewNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), LEVEL_PK_VIEW.name), 1) << "no second panel";
    EXPECT_TRUE(showsText("惜败"));
    EXPECT_FALSE(showsText("经验较多")) << "the levels differ";
}

TEST_F(LevelRace, AnHourOrMoreLeftShowsTheHours) {
    // 3599, one second short of an hour, still has two fields. 7325 seconds are 2 hours, 2 minutes
    // and 5 seconds, each padded to two digits.
    EXPECT_EQ(LevelPKView::countdownText(75), "01:15");
    EXPECT_EQ(LevelPKView::countdownText(3599), "59:59");
    EXPECT_EQ(LevelPKView::countdownText(2 * 3600 + 2 * 60 + 5), "02:02:05");
}

}  // namespace
}  // namespace gm
