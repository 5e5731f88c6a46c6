/*
 * Covers the lists and boxes around a team: applicants, the goal box, hired mirrors and the strip
 * in the town. The fixture makes the player the lone leader of a team before each test, and a test
 * changes that by pushing another team record. Server messages go in as text, taps act on what is
 * shown, and the recorded requests tell what the client asked for. A record with team_id 0 means
 * that the player has no team.
 */
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p25.pb.h"
#include "protocol/p41.pb.h"
#include "screens/team/team_auto_match_box.h"
#include "support/app/town_test.h"

namespace gm::Team {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The player is id 1001. match_type 0 stands for no goal, and the stored maximum of 130 lies above
// the cap of 100 on purpose, for the goal box to cut down.
constexpr char LEADING_ALONE[] = R"(team_info {team_id: 7 match_type: 0 match_lvl_min: 20 match_lvl_max: 130
    user_list {id {low: 1001} nickname: "小岚" site: "a" is_leader: 1 pos: 1 lvl: 40}})";

struct TeamLists : test::TownTest {
    TeamLists() {
        openAllSystems();
        push<p41::sc_41000>(LEADING_ALONE);
        step(1);
    }
    void press(std::string_view what) {
        tap(what);
        step(0.3);
    }
    TeamDataProxy2& teams() const { return fw::getDataProxy<TeamDataProxy2>(); }
    // Takes the first visible text that begins like an applicant's level and name, which tells how
    // far the list is scrolled. The result is empty when no such text is visible.
    static std::string firstApplicantShown() {
        for (const std::string& text : pilot::visibleTexts()) {
            if (text.starts_with("Lv.")) return text;
        }
        return "";
    }
};

TEST_F(TeamLists, TheApplyListAsksAgainOnEachCountAndClearsAtOnce) {
    TEAM_APPLY_LIST_VIEW.open();
    step(1);
    EXPECT_THAT(sentTexts<p41::cs_41014>(), ElementsAre("version: 0"));
    EXPECT_TRUE(showsText("暂时没有玩家申请入队"));
    push<p41::sc_41014>(R"(version: 3 user_list {id {low: 8} nickname: "来者" lvl: 33 estimate: 2100})");
    step(1);
    EXPECT_TRUE(showsText("Lv.33 来者"));
    push<p41::sc_41015>("count: 1");
    push<p41::sc_41015>("count: 1");
    // One request from opening the list and one for each of the two counts, though the second
    // count is the same as the first.
    EXPECT_THAT(sentTexts<p41::cs_41014>(), SizeIs(3)) << "a repeated count asks again";
    press("同意");
    EXPECT_THAT(sentTexts<p41::cs_41017>(), ElementsAre("user_id { high: 0 low: 8 }"));
    EXPECT_TRUE(showsText("Lv.33 来者")) << "until the next list";
    press("清空");
    EXPECT_EQ(sent<p41::cs_41016>().size(), 1U);
    EXPECT_TRUE(showsText("暂时没有玩家申请入队"));
    // A list of version 3 has come, yet the latest request names version 0, which asks for the
    // list from the start.
    EXPECT_EQ(sentTexts<p41::cs_41014>().back(), "version: 0");
    push<p41::sc_41000>("team_info {team_id: 0}");
    step(0.5);
    EXPECT_FALSE(TEAM_APPLY_LIST_VIEW.isOpen()) << "it goes with the team";
}

/// A leader reading far down the applicants keeps his place when the list comes again, as it does on every count.
TEST_F(TeamLists, AFreshApplicantListKeepsThePlaceTheLeaderScrolledTo) {
    std::string applicants = "version: 4";
    // Levels run from 31 to 42, so each row has a text of its own and the top row can be told from
    // its neighbours.
    for (int n = 1; n <= 12; ++n)
        applicants += " user_list {id {low: " + std::to_string(100 + n) + "} nickname: '来者" + std::to_string(n) +
                      "' lvl: " + std::to_string(30 + n) + "}";
    TEAM_APPLY_LIST_VIEW.open();
    step(1);
    push<p41::sc_41014>(applicants);
    step(1);
    const pf::Rect list = pilot::visibleBox(*pilot::findOnScreen("frame_layer/bg_layar_fro"));
    // From 40 above the list's bottom edge to 20 below its top: y grows upwards, so this pulls the
    // later rows into view. A frame runs during the drag for the list to follow the finger.
    pilot::drag({list.center().x, list.y + 40}, {list.center().x, list.top() - 20}, [this] { step(); });
    step(1);
    ASSERT_FALSE(showsText("Lv.31 来者1")) << "the first rows are scrolled away";
    const std::string topRow = firstApplicantShown();
    // The same applicants come again after a new count, so the only thing that could change the
    // top row is a lost scroll position.
    push<p41::sc_41015>("count: 12");
    push<p41::sc_41014>(applicants);
    step(1);
    EXPECT_EQ(firstApplicantShown(), topRow);
}

TEST_F(TeamLists, TheGoalBoxRefusesAnEmptyRangeAndSendsAGoodOne) {
    TEAM_AUTO_MATCH_BOX.open();
    step(0.5);
    auto& box = *TEAM_AUTO_MATCH_BOX.find<TeamAutoMatchBox>();
    EXPECT_EQ(box.activityType(), 1) << "a team without a goal starts at the first activity";
    press("level_upper_bg");
    EXPECT_TRUE(showsText("100")) << "a stored level above the cap shows the cap";
    // 80 taps take the upper level from the cap of 100 down to 20, the lowest level of the range.
    for (int step = 0; step < 80; ++step) tap("BtnLose");
    press("level_below_bg");  // only closes the picker
    EXPECT_FALSE(box.isPickerOpen());
    press("level_below_bg");
    // The lower level goes from 20 to 21 while the upper stands at 20, which leaves the range
    // empty.
    press("BtnPlus");
    // The first press only closes the picker and the second is refused. The refusal puts 20 to 100
    // back, so the third press further down sends a good range.
    press("btnOk");
    press("btnOk");
    EXPECT_TRUE(showsText("等级段为空，请重新设置。"));
    EXPECT_EQ(box.lowerLevel(), 20);
    EXPECT_EQ(box.upperLevel(), 100);
    EXPECT_THAT(sent<p41::cs_41018>(), IsEmpty());
    press("btnOk");
    EXPECT_THAT(sentTexts<p41::cs_41018>(), ElementsAre("match_lvl_min: 20 match_lvl_max: 100 match_type: 1"));
    EXPECT_EQ(teams().vo()->matchType(), 1) << "written before any answer";
    EXPECT_FALSE(TEAM_AUTO_MATCH_BOX.isOpen());
}

TEST_F(TeamLists, TheHireListCountsASpousesHiresToFourAndAsksBeforeHiring) {
    // The second friend's couple_id is the player's own id, 1001, which makes that friend the
    // spouse and raises the limit from 2 hires to 4.
    push<p25::sc_25001>(R"(friend_list { friend_id { high: 0 low: 81 } player_nick: "晨星" user_level: 40 }
                           friend_list { friend_id { high: 0 low: 82 } player_nick: "伴侣" user_level: 41
                                         couple_id { high: 0 low: 1001 } })");
    TEAM_HIRE_MIRROR_VIEW.open();
    step(0.5);
    EXPECT_EQ(sent<p41::cs_41024>().size(), 1U);
    EXPECT_TRUE(showsText("暂无可雇佣的镜像"));
    push<p41::sc_41024>("hire_list {user_id {low: 81} times: 1} hire_list {user_id {low: 82} times: 3}");
    step(1);
    EXPECT_TRUE(showsText("1/2"));
    EXPECT_TRUE(showsText("3/4"));
    EXPECT_FALSE(showsText("暂无可雇佣的镜像"));
    // This list no longer holds the spouse. Working the hire rows out again from it would lose the
    // 3/4.
    push<p25::sc_25001>(R"(friend_list { friend_id { high: 0 low: 81 } player_nick: "晨星" user_level: 42 })");
    step(0.05);
    EXPECT_TRUE(showsText("3/4")) << "a friend list leaves the hire list as it stands";
    press("雇佣");
    // The second answer declines, so no hire may be sent.
    answerBox(2);
    EXPECT_THAT(sent<p41::cs_41025>(), IsEmpty());
}

TEST_F(TeamLists, TheTownStripShowsTheLoneLeaderAndFoldsAwayAtATouchElsewhere) {
    EXPECT_TRUE(showsText("无其他队员"));
    press("暂离");
    EXPECT_TRUE(showsText("队长不可以暂离队伍。"));
    EXPECT_THAT(sent<p41::cs_41013>(), IsEmpty());
    pilot::tapAt({700, 300});
    step(0.2);
    EXPECT_FALSE(showsText("无其他队员"));
    press("btnTeam");
    EXPECT_TRUE(showsText("无其他队员"));
    // The player is now a plain member who has stepped away, so the strip offers the way back, 归队.
    push<p41::sc_41000>(R"(team_info {team_id: 9 user_list {id {low: 2} nickname: "阿青" site: "a" is_leader: 1 pos: 1}
        user_list {id {low: 1001} nickname: "小岚" site: "a" pos: 2 temp_leave: 1}})");
    step(0.2);
    EXPECT_FALSE(showsText("无其他队员")) << "the strip shows the team the player is in now";
    EXPECT_TRUE(showsText("归队"));
    push<p41::sc_41000>("team_info {team_id: 0}");
    step(0.2);
    EXPECT_FALSE(showsText("无其他队员"));
    EXPECT_EQ(pilot::findOnScreen("btnTeam"), nullptr) << "no team, no panel";
}

// Counts the nodes with running actions in the whole subtree, the given node included. A node
// counts once however many actions it runs.
int blinkingIn(const pf::Node& node) {
    int count = node.actionCount() > 0 ? 1 : 0;
    for (const auto& child : node.children()) count += blinkingIn(*child);
    return count;
}

TEST_F(TeamLists, TheTownStripBlinksTheHeadOfThePlayerWhoseUnitTheLeaderDrags) {
    push<p41::sc_41000>(
        R"(team_info {team_id: 9 user_list {id {low: 1001} nickname: "小岚" site: "a" is_leader: 1 pos: 1}
        user_list {id {low: 2} nickname: "阿青" site: "a" pos: 2}})");
    step(0.2);
    const auto strip = pilot::findOnScreen("teambg");
    ASSERT_TRUE(strip);
    // Other nodes of the strip may be animated already, so the test compares with this count
    // instead of expecting exactly one.
    const int still = blinkingIn(*strip);
    auto& teams = fw::getDataProxy<TeamDataProxy2>();
    auto& team = *teams.vo();
    // Selecting a unit is what the leader's drag does to the team record; the strip follows that
    // field, and 0 means that nothing is selected.
    team.selectIndex = team.indexOf(*teams.getMemberVoById({0, 2}));
    step(0.1);
    EXPECT_EQ(blinkingIn(*strip), still + 1);
    team.selectIndex = 0;
    EXPECT_EQ(blinkingIn(*strip), still);
}

}  // namespace
}  // namespace gm::Team
