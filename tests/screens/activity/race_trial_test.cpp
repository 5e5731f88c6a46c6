/*
 * Checks the race trial list and its challenge panel against scripted server answers. The fixture
 * sets a level that leaves some trials open and others closed; a test then opens the list, feeds
 * it an answer and reads each card's state from its texts or statusOf. Countdowns run on stepped
 * time, and a later answer has to replace both the state and the countdown of an earlier one. A
 * fight is observed as a global event, raised after the panel's checks and its question.
 */
#include <fmt/core.h>

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/widget.h"
#include "protocol/p30.pb.h"
#include "screens/activity/race_trial_view.h"
#include "support/app/town_test.h"
#include "tables/t_activity_race_trial_table.h"

namespace gm {
namespace {

struct RaceTrials : test::TownTest {
    // Level 60 lies below the 65 and 80 that the fourth and fifth cards ask for, so those stay
    // closed by level while the second and third do not.
    RaceTrials() {
        player().level = 60;
        openAllSystems();
    }
    // Dereferences the view that was found, so the list must be open before this is called.
    Activity::RaceTrialView& list() { return *RACE_TRIAL_VIEW.find<Activity::RaceTrialView>(); }
    // The trials are written in protobuf text form; the half second lets the list take them in.
    void answer(const std::string& trials) {
        push<p30::sc_30400>(trials);
        step(0.5);
    }
};

TEST_F(RaceTrials, EachRowSaysWhyItCannotBeFought) {
    RACE_TRIAL_VIEW.open();
    step(0.5);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_INFO), 1);
    const auto wait = Util::getServerTime() + 90;
    // Each card gets another reason: type 1 is not listed, type 2 waits 90 s and reads 01:30, type
    // 3 has no tries left (0/2), and the fourth needs level 65.
    answer(
        fmt::format("act_list {{ open_act_type: 2 remain_time: 2 join_act_time: {} }} "
                    "act_list {{ open_act_type: 3 remain_time: 0 }}",
                    wait));
    EXPECT_TRUE(showsText("每周一、六可参与")) << "the human trial is not listed today";
    EXPECT_TRUE(showsText("冷却中01:30"));
    EXPECT_TRUE(showsText("水族试炼(0/2)"));
    EXPECT_TRUE(showsText("65级开启"));
    tap("frame/item1");
    EXPECT_TRUE(showsText("每周一、六可参与人族试炼"));
    tap("frame/item4");
    EXPECT_TRUE(showsText("主角65级开启精灵试炼"));
    step(90);
    EXPECT_EQ(list().statusOf(2), Activity::RaceTrialView::NORMAL) << "the wait ends without a message";
    answer(fmt::format("act_list {{ open_act_type: 2 remain_time: 2 join_act_time: {} }}", Util::getServerTime() + 30));
    // The new wait is 30 s, so 31 s carries the clock past its end.
    step(31);
    EXPECT_EQ(list().statusOf(2), Activity::RaceTrialView::NORMAL) << "a second answer replaced the countdown";
}

// A closed card's answer rises from that card: the last card's stood at the window's top left, over the first card's.
TEST_F(RaceTrials, AClosedCardsAnswerRisesFromThatCard) {
    player().level = 60;
    RACE_TRIAL_VIEW.open();
    step(0.5);
    answer("act_list { open_act_type: 3 remain_time: 0 }");
    // The three cards are closed for three different reasons: the weekday, the tries and the
    // level.
    for (const auto& [card, words] : {std::pair{"frame/item1", "每周一、六可参与人族试炼"},
                                      {"frame/item3", "次数已用完"},
                                      {"frame/item5", "主角80级开启树族试炼"}}) {
        tap(card);
        step(0.3);
        const auto toast = pilot::findOnScreen(words);
        ASSERT_TRUE(toast) << card;
        const pf::Rect own = pilot::findOnScreen(card)->worldBox();
        const double middle = toast->worldBox().center().x;
        // Only the horizontal place is compared: the middle of the toast must lie between the
        // card's left and right edges.
        EXPECT_TRUE(middle > own.x && middle < own.right()) << card << " answered at " << middle;
        step(2);
    }
}

TEST_F(RaceTrials, ACountdownEndsWhenALaterAnswerNoLongerLetsTheTrialBeFought) {
    RACE_TRIAL_VIEW.open();
    step(0.5);
    answer(fmt::format("act_list {{ open_act_type: 2 remain_time: 2 join_act_time: {} }}", Util::getServerTime() + 90));
    answer("act_list { open_act_type: 2 remain_time: 0 }");
    // 91 s passes the moment when the first answer's 90 s wait would have ended. A countdown left
    // running would turn the card to NORMAL, although no tries remain.
    step(91);
    EXPECT_EQ(list().statusOf(2), Activity::RaceTrialView::TIMES_OUT);
    EXPECT_TRUE(showsText("次数已用完"));
    EXPECT_FALSE(list().child<pf::Widget>("frame/item2/fightBtn")->isVisible());
    answer(fmt::format("act_list {{ open_act_type: 2 remain_time: 2 join_act_time: {} }}", Util::getServerTime() + 90));
    answer("");
    step(91);
    EXPECT_EQ(list().statusOf(2), Activity::RaceTrialView::WEEK_DAY) << "a trial no longer listed today";
}

TEST_F(RaceTrials, TheChallengeRefusesAClosedDifficultyAndAsksAboutALoneHero) {
    RACE_TRIAL_VIEW.open();
    step(0.5);
    // Without a join time there is no wait, so the card can be fought at once.
    answer("act_list { open_act_type: 2 remain_time: 2 }");
    tap("frame/item2/fightBtn");
    step(1);
    ASSERT_TRUE(RACE_TRIAL_PANEL_VIEW.isOpen());
    tap("difficulty4");
    EXPECT_TRUE(showsText("该难度将在65等级开启！"));
    // The closed difficulty needs level 65 against the player's 60, so the challenge raises no
    // fight event.
    tap("panel/btnChallenge");
    EXPECT_TRUE(events(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_FIGHT).empty());
    tap("difficulty3");
    tap("panel/btnChallenge");
    step(0.5);
    EXPECT_TRUE(showsText("兽族试炼只有主角一人上阵，是否挑战？(可先设置兽族试炼星阵)"));
    // The fight is raised only once the question about the lone hero is confirmed, and then
    // exactly once, for trial type 2.
    answerBox(1);
    step(0.5);
    const auto fights = events(GLOBAL_EVENT.ACTIVITY_RACE_TRIAL_FIGHT);
    ASSERT_EQ(fights.size(), 1U);
    EXPECT_EQ(fights[0].type, 2);
    EXPECT_EQ(fights[0].id, 13);
}

// With no difficulty open the first is highlighted, and says at once when it opens.
TEST_F(RaceTrials, APanelWithNothingOpenNamesTheFirstLevelAtOnce) {
    // Replaces the fixture's 60 with a level under 35, where the first difficulty opens. The panel
    // is opened directly and nothing is tapped, so the message comes from opening alone.
    player().level = 30;
    RACE_TRIAL_PANEL_VIEW.open({.type = 2});
    step(1);
    EXPECT_TRUE(showsText("该难度将在35等级开启！"));
}

}  // namespace
}  // namespace gm
