/*
 * Checks the team model from server pushes to chat lines, toasts and sent messages. Each test
 * starts in a team of three members and one hero, where id 1001 is the player; change pushes then
 * move leadership, absence and membership, and the model reorders the list and tells the team
 * chat. Hiring, matching, dungeon refusals and the underground city, whose awards feed the
 * activity marks, are driven through the same protocol.
 */
#include "model/activity/activity_data_proxy.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/markup.h"
#include "model/core/team_links.h"
#include "model/friend/friend_data_proxy.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/undertown/undertown_routes.h"
#include "protocol/p41.pb.h"
#include "support/model/model_test.h"

namespace gm::Team {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class Teams : public test::ModelTest {
protected:
    // The members are pushed as 3, 1001, 2, which is neither by place nor leader first, so a test
    // can see that the model sorts them. Member 3 is alone on site b and owns hero 30.
    Teams() {
        push<p41::sc_41000>(R"(team_info {team_id: 5
            user_list {id {low: 3} nickname: "远客" site: "b" estimate: 9000 pos: 3}
            user_list {id {low: 1001} nickname: "小岚" site: "a" pos: 1}
            user_list {id {low: 2} nickname: "阿青" site: "a" is_leader: 1 pos: 2}
            hero_list {id {low: 30} user_id {low: 3} pos: 4}})");
    }

    std::vector<unsigned> order() const {
        std::vector<unsigned> ids;
        for (const UserPtr& user : teams.vo()->userList()) ids.push_back(user->id.low);
        return ids;
    }
    std::string lastLine() const {
        // Index 0 is the newest chat line; at(0) throws when nothing has been told yet.
        return fw::getDataProxy<Chitchat::ChitchatDataProxy>().teamMessageList->at(0)->content;
    }

    TeamDataProxy2& teams = fw::getDataProxy<TeamDataProxy2>();
};

TEST_F(Teams, ANewLeaderReordersAndRemarksTheMembers) {
    // The leader comes first and the others follow by pos: 2 leads, then 1001 at place 1 and 3 at
    // place 3.
    EXPECT_THAT(order(), ElementsAre(2, 1001, 3));
    EXPECT_EQ(teams.vo()->crossSiteCount(), 1);
    push<p41::sc_41015>("count: 2");
    // Type 2 names a new leader. Id 30 belongs to a hero and 99 to nobody in the team, so both are
    // passed over and 3 stays leader.
    push<p41::sc_41012>("changes {id {low: 3} type: 2} changes {id {low: 30} type: 2} changes {id {low: 99} type: 1}");
    EXPECT_THAT(order(), ElementsAre(3, 1001, 2));
    // Sites are compared with the leader's, not the player's: under leader 3 on site b, both
    // members on site a count as foreign. Before, only 3 did.
    EXPECT_EQ(teams.vo()->crossSiteCount(), 2);
    EXPECT_EQ(teams.applyCount(), 0);
    EXPECT_EQ(lastLine(), "远客被任命为队长。");
}

TEST_F(Teams, MembersComeAndGoWithTheirHeroes) {
    push<p41::sc_41007>("user_list {id {low: 4} nickname: '#R红'}");
    // The nickname holds a markup code and is escaped before it goes into the line, or it would
    // format the chat text instead of being shown.
    EXPECT_EQ(lastLine(), escapeMarkup("#R红") + "加入队伍。");
    push<p41::sc_41008>("user_list {low: 3}");
    // Member 3 takes hero 30 along, which leaves the users 1001, 2 and 4.
    EXPECT_THAT(teams.vo()->memberList(), SizeIs(3));

    push<p41::sc_41012>("changes {id {low: 1001} type: 4 value: 1}");
    // Type 4 with value 1 is a step away. The player stays a member but is not counted as present,
    // so 2 of 3 remain.
    EXPECT_EQ(teamLinks().presentCount(), 2);
    EXPECT_THAT(shown.toasts, ElementsAre("你暂时离队，点击归队可以回归队伍。"));
    push<p41::sc_41008>("user_list {low: 1001} user_list {low: 2}");
    EXPECT_FALSE(teamLinks().hasTeam());
}

TEST_F(Teams, LeaveInABattleTakesEffectAfterItAndTheTeamHearsOfEveryStepAwayAndBack) {
    beginBattle();
    push<p41::sc_41012>("changes {id {low: 1001} type: 4 value: 1} changes {id {low: 3} type: 4 value: 1}");
    // Both changes are alike, but only the player's own gives a toast, and in battle it has the
    // wording for a delayed leave.
    EXPECT_THAT(shown.toasts, ElementsAre("暂时离队在本场战斗结束后生效。"));
    EXPECT_EQ(lastLine(), "远客暂离队伍。");
    push<p41::sc_41012>("changes {id {low: 3} type: 4 value: 0} changes {id {low: 3} type: 4 value: 0}");
    EXPECT_EQ(lastLine(), "远客回归队伍。");
    // Four changes make four lines: two steps away and two returns.
    EXPECT_THAT(fw::getDataProxy<Chitchat::ChitchatDataProxy>().teamMessageList(), SizeIs(4))
        << "a repeated return is told again";
}

TEST_F(Teams, TheAbyssWalkShowsEveryOtherMemberThoughOneStepsAway) {
    push<p41::sc_41000>(R"(team_info {team_id: 5
        user_list {id {low: 3} nickname: "远客" sex: 2 star: 1 pos: 3}
        user_list {id {low: 1001} nickname: "小岚" sex: 1 star: 1 pos: 1}
        user_list {id {low: 2} nickname: "阿青" sex: 1 star: 1 is_leader: 1 pos: 2}})");
    push<p41::sc_41012>("changes {id {low: 3} type: 4 value: 1}");
    // The companions leave out the player but keep 3, who is away, and the leader comes first.
    EXPECT_THAT(teamLinks().companions(),
                ElementsAre(Field(&Companion::name, "阿青"), Field(&Companion::name, "远客")));
}

TEST_F(Teams, APlayerNamedAfterAnotherInALeavingPushLetsTheOtherGoFirst) {
    // The ids are handled in order: 3 goes while the player is still in the team and is told of,
    // then 1001 ends the team, so nothing is told for 2.
    push<p41::sc_41008>("user_list {low: 3} user_list {low: 1001} user_list {low: 2}");
    EXPECT_FALSE(teams.inTeam());
    EXPECT_EQ(lastLine(), "远客退出队伍。") << "the player's own leaving is not told";
    EXPECT_THAT(fw::getDataProxy<Chitchat::ChitchatDataProxy>().teamMessageList(), SizeIs(1));
}

TEST_F(Teams, ADragSwapsPlacesAndSendsThemAll) {
    // The player moves from place 1 to place 4, where hero 30 stands, so the hero gets place 1.
    // The message has to carry all four places, not just the two that changed.
    teams.net().send41011({0, 1001}, 4);
    // Plain auto copies the list, so it does not depend on the message that lastSent gives back.
    const auto places = lastSent<p41::cs_41011>().pos_list();
    ASSERT_EQ(places.size(), 4);
    EXPECT_EQ(places[1].pos(), 4);
    EXPECT_EQ(places[3].ShortDebugString(), "user_id { high: 0 low: 3 } hero_id { high: 0 low: 30 } pos: 1");
}

TEST_F(Teams, AnswersInvitationsAndExplainsRefusals) {
    push<p41::sc_41005>("team_id: 8 nickname: '阿青'");
    // Answer 2 declines: the reply carries apply 0 and the player stays in the present team.
    shown.answer(2);
    EXPECT_THAT(sentTexts<p41::cs_41006>(), ElementsAre("team_id: 8 apply: 0"));
    push<p41::sc_41001>("result: 48");
    push<p41::sc_41999>("result: 0");
    push<p41::sc_41022>("ret: 7");
    // Three answers give two toasts, in the order of the refusals.
    EXPECT_THAT(shown.toasts, ElementsAre("你已经在队伍中，无法创建队伍", "同名英雄不能同时上阵"));
    EXPECT_TRUE(teams.inTeam());
}

TEST_F(Teams, TheSpouseHeadsTheFriendsForHire) {
    auto& friends = fw::getDataProxy<Friend::FriendDataProxy>();
    friends.addFriend({{.id = {0, 7}}});
    friends.addFriend({{.id = {0, 8}, .coupleId = player().id}});
    // User 9 is not a friend and drops out. Friend 8, whose coupleId is the player, moves from
    // last to first, so times reads 1, then 3.
    push<p41::sc_41024>(
        "hire_list {user_id {low: 7} times: 3} hire_list {user_id {low: 9} times: 2} hire_list {user_id {low: 8} "
        "times: 1}");
    EXPECT_THAT(teams.vo()->canHireMemberList(), ElementsAre(Field(&HireEntry::times, 1), Field(&HireEntry::times, 3)));
}

TEST_F(Teams, TheUndergroundCityRemembersPassesAndOpensOnlyInTown) {
    auto& city = fw::getDataProxy<Undertown::UndertownDataProxy>();
    openSystems({SYSTEM_ID::TEAM_DUN});
    push<p41::sc_41100>("pass_dups: [101, 102]");
    push<p41::sc_41100>("left_award_cnt: 3 pass_dups: [102, 103]");
    // Passes are merged, not replaced: 101, 102 and then 102, 103 give three ids, with 102 kept
    // once.
    EXPECT_THAT(city.passDuplicateIDList(), ElementsAre(101, 102, 103));
    EXPECT_TRUE(fw::getDataProxy<Activity::ActivityDataProxy>().hasCanGetAward(ACTIVITY_ID::TEAM_DUN));

    city.addUndertownView();
    // On this map the second call must end in a toast, so the view has been opened just once.
    world().mapId = 710001;
    city.addUndertownView();
    EXPECT_THAT(shown.toasts, ElementsAre("活动中不能参加组队"));
    EXPECT_THAT(opened(UNDERTOWN_VIEW), SizeIs(1));
}

TEST_F(Teams, MatchesForOneActivityAtATime) {
    const auto matching = [this] {
        std::vector<bool> on;
        for (const TeamActivityVo2& activity : teams.activityList) on.push_back(activity.inAutoMatch());
        return on;
    };
    push<p41::sc_41002>("type: 2 in_auto_match: 1");
    // One flag for each of the three activities. Turning one on turns the others off, and a type
    // that is not in the list turns them all off.
    EXPECT_THAT(matching(), ElementsAre(false, true, false));
    push<p41::sc_41002>("type: 3 in_auto_match: 1");
    EXPECT_THAT(matching(), ElementsAre(false, false, true));
    push<p41::sc_41002>("type: 99 in_auto_match: 1");
    EXPECT_THAT(matching(), ElementsAre(false, false, false));
}

TEST_F(Teams, SuggestsNoLevelAboveTheCap) {
    std::vector<std::string> suggested;
    for (const TeamActivityVo2& activity : teams.activityList) suggested.push_back(activity.suggest());
    EXPECT_THAT(suggested, ElementsAre("建议等级: 20 ~ 100", "建议等级: 20 ~ 100", "建议等级: 60 ~ 100"));
}

TEST_F(Teams, NamesTheMembersBelowADungeonsLevel) {
    // Several names are joined by the enumeration comma, one stands alone, and with none the
    // sentence is still built around the gap.
    for (const char* names : {"nickname: ['甲', '乙', '丙']", "nickname: '甲'", ""})
        push<p41::sc_41101>(std::string("result: 14 level: 30 ") + names);
    EXPECT_THAT(shown.toasts, ElementsAre("队伍中甲、乙、丙等级未达30级，无法开始。",
                                          "队伍中甲等级未达30级，无法开始。", "队伍中等级未达30级，无法开始。"));
}

TEST_F(Teams, TheLastAwardOfTheUndergroundCityPutsOutItsMark) {
    auto& activities = fw::getDataProxy<Activity::ActivityDataProxy>();
    push<p41::sc_41100>("left_award_cnt: 2");
    EXPECT_FALSE(activities.hasCanGetAward(ACTIVITY_ID::TEAM_DUN)) << "the system is not open yet";
    openSystems({SYSTEM_ID::TEAM_DUN});
    // The count is pushed again once the system is open, as the one sent before it lit no mark.
    push<p41::sc_41100>("left_award_cnt: 2");
    EXPECT_TRUE(activities.hasCanGetAward(ACTIVITY_ID::TEAM_DUN));
    push<p41::sc_41100>("left_award_cnt: 0");
    EXPECT_FALSE(activities.hasCanGetAward(ACTIVITY_ID::TEAM_DUN));
    EXPECT_EQ(fw::getDataProxy<Undertown::UndertownDataProxy>().leftAwardCount(), 0);
}

TEST_F(Teams, TheUndergroundCityOpensItsTiersByLevel) {
    const auto& city = fw::getDataProxy<Undertown::UndertownDataProxy>();
    const struct {
        int level;
        std::vector<int> tiers;
    } cases[] = {{31, {}}, {32, {1}}, {59, {1}}, {60, {1, 2}}, {99, {1, 2}}};
    for (const auto& [level, tiers] : cases) {
        player().level = level;
        std::vector<int> open;
        for (const auto& [number, tier] : city.getOpenDungeonList()) open.push_back(number);
        EXPECT_EQ(open, tiers) << "level " << level;
    }
}

}  // namespace
}  // namespace gm::Team
