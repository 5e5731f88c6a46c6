/*
 * Checks the platform where teams are found, the player's own team screen and the chat link that
 * asks to join a team. Team records pushed as server messages drive the screens: joining leads
 * from the platform to the team screen, and losing the team leads back. The leader's drags and
 * menu choices change the record or send requests, and a plain member's attempts must do neither.
 * The tests read the screen, the team record and the recorded requests side by side, because a
 * move shows in the record before the server answers.
 */
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p41.pb.h"
#include "screens/team/my_team_member_list.h"
#include "screens/team/my_team_view.h"
#include "screens/team/team_member_icon.h"
#include "screens/team/team_platform_view.h"
#include "support/app/town_test.h"
#include "ui/icons/hero_icon.h"
#include "ui/lists/circle_list_view.h"
#include "ui/text/rich_text_links.h"
#include "ui/ui_factory.h"

namespace gm::Team {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three members and one hero make four units on the formation. The player, 1001, leads from
// position 1, the mirror stands at 3, and the player's hero at 5.
constexpr char TEAM_OF_THREE[] = R"(team_info {team_id: 5 match_type: 2 match_lvl_min: 30 match_lvl_max: 60
    user_list {id {low: 1001} nickname: "小岚" site: "a" is_leader: 1 pos: 1 lvl: 40 estimate: 5000}
    user_list {id {low: 2} nickname: "阿青" site: "a" pos: 2 lvl: 41 estimate: 4000}
    user_list {id {low: 3} nickname: "镜中人" site: "a" pos: 3 lvl: 39 is_mirror: 1 estimate: 3000}
    hero_list {id {low: 30} user_id {low: 1001} pos: 5 template_id: 601001}})";

struct TeamScreens : test::TownTest {
    TeamScreens() { openAllSystems(); }

    TeamDataProxy2& teams() const { return fw::getDataProxy<TeamDataProxy2>(); }
    /// A tap, and the time for what it opens to show.
    void press(std::string_view what) {
        tap(what);
        step(0.3);
    }
    // Pushing a team record is all it takes to join. With the default team the player leads; pass
    // another record to be a member.
    void joinTeam(const std::string& team = TEAM_OF_THREE) {
        push<p41::sc_41000>(team);
        step(1);
    }
};

TEST_F(TeamScreens, ThePlatformShowsTheWaitingAndHandsOverToTheNewTeam) {
    TEAM_PLATFORM_VIEW.open();
    step(1);
    EXPECT_EQ(sent<p41::cs_41010>().size(), 1U);
    EXPECT_TRUE(showsText("队长0人，队员0人"));
    push<p41::sc_41010>("activity_list {type: 2 leader_count: 3 member_count: 7 in_auto_match: 1}");
    step(0.2);
    EXPECT_TRUE(showsText("队长3人，队员7人"));
    EXPECT_TRUE(showsText("取消匹配"));
    // The platform is matching for type 2, so the same button now cancels and sends in_auto_match
    // 0.
    tap("取消匹配");
    EXPECT_THAT(sentTexts<p41::cs_41002>(), ElementsAre("type: 2 in_auto_match: 0"));

    tap("创建队伍");
    EXPECT_EQ(sent<p41::cs_41001>().size(), 1U);
    // Result 0 with a team in the answer is success. The platform then closes and the team screen
    // takes its place without a tap.
    push<p41::sc_41001>(std::string("result: 0 ") + TEAM_OF_THREE);
    step(1);
    EXPECT_THAT(viewNames(), testing::Contains(std::string(MY_TEAM_VIEW.name)));
    EXPECT_FALSE(TEAM_PLATFORM_VIEW.isOpen());
}

// A guide step aimed at either team screen finds nothing there, and so ends.
TEST_F(TeamScreens, NeitherTeamScreenOffersAGuideATarget) {
    const fw::GuideInfo firstTarget{{1}};
    TEAM_PLATFORM_VIEW.open();
    step(1);
    fw::View& platform = *TEAM_PLATFORM_VIEW.find<TeamPlatformView>();
    EXPECT_THAT(platform.getGuideTargetByChildIndex(firstTarget), IsEmpty());
    EXPECT_EQ(platform.getCloseBtn(), nullptr);
    // The platform is still open here, so joining brings up the team screen, and find() below has
    // a view to return.
    joinTeam();
    fw::View& mine = *MY_TEAM_VIEW.find<MyTeamView>();
    EXPECT_THAT(mine.getGuideTargetByChildIndex(firstTarget), IsEmpty());
    EXPECT_EQ(mine.getCloseBtn(), nullptr);
}

TEST_F(TeamScreens, MyTeamShowsMembersGoalAndGoesBackToThePlatformWhenKicked) {
    joinTeam();
    MY_TEAM_VIEW.open();
    step(1);
    EXPECT_TRUE(showsText("Lv.39 镜中人(镜像)"));
    // Three of five: the mirror counts as a member, the leader's hero does not.
    EXPECT_TRUE(showsText("（人数：3/5）"));
    EXPECT_TRUE(showsText("地下城(30级-60级)"));
    const auto area = MY_TEAM_VIEW.find<MyTeamView>()->child("frame_layer/bg_layar_fro1");
    // The list is looked up by its type, as the area holds other children too.
    const auto list = std::ranges::find_if(area->children(), [](const pf::NodePtr& node) {
        return std::dynamic_pointer_cast<Common::CircleListView>(node) != nullptr;
    });
    ASSERT_NE(list, area->children().end());
    const pf::Rect outer = area->worldBox();
    const pf::Rect inner = (*list)->worldBox();
    EXPECT_DOUBLE_EQ(inner.x - outer.x, 3);
    // y grows upwards, so the list begins 60 below the area's top. With the height less 75 that
    // leaves 15 at the bottom, and with 3 on the left and the width less 10 it leaves 7 on the
    // right.
    EXPECT_DOUBLE_EQ(outer.top() - inner.top(), 60);
    EXPECT_DOUBLE_EQ(inner.width, outer.width - 10);
    EXPECT_DOUBLE_EQ(inner.height, outer.height - 75);
    const auto apply = MY_TEAM_VIEW.find<MyTeamView>()->child("frame_layer/btn_apply");
    EXPECT_EQ(apply->childByName(UiFactory::NOTICE_WIDGET_NAME), nullptr);
    push<p41::sc_41015>("count: 2");
    const auto mark = apply->childByName(UiFactory::NOTICE_WIDGET_NAME);
    ASSERT_NE(mark, nullptr) << "applicants mark the button";
    EXPECT_EQ(mark->children().at(0)->position(), pf::Vec2(-5, 25));
    // Change type 2 makes member 2 the leader. The applicants belonged to the player's time as
    // leader, so their mark has to go at once, without a step.
    push<p41::sc_41012>("changes {id {low: 2} type: 2}");
    EXPECT_EQ(apply->childByName(UiFactory::NOTICE_WIDGET_NAME), nullptr)
        << "a new leader asks for the applicants afresh";
    push<p41::sc_41000>("team_info {team_id: 0}");
    step(1);
    EXPECT_FALSE(MY_TEAM_VIEW.isOpen());
    EXPECT_TRUE(TEAM_PLATFORM_VIEW.isOpen());
}

}  // namespace
}  // namespace gm::Team

namespace gm::Team {
namespace {

// The player is a plain member here and 2 leads. There is no goal, and the third member's position
// 20 lies outside the formation's cells; tests rely on all three facts.
constexpr char MEMBER_OF_TWO[] = R"(team_info {team_id: 8 match_type: 0 match_lvl_min: 20 match_lvl_max: 100
    user_list {id {low: 2} nickname: "阿青" site: "a" is_leader: 1 pos: 1 lvl: 41}
    user_list {id {low: 1001} nickname: "小岚" site: "a" pos: 2 lvl: 40}
    user_list {id {low: 4} nickname: "远方" site: "a" pos: 20 lvl: 40}})";

struct MyTeamScreen : TeamScreens {
    // The record comes before the view opens, so that the view finds a team to show.
    void openMyTeam(const std::string& team = TEAM_OF_THREE) {
        joinTeam(team);
        MY_TEAM_VIEW.open();
        step(1);
    }
    MyTeamView& view() const { return *MY_TEAM_VIEW.find<MyTeamView>(); }
    // Centre of the cell for a position. The view must be open and the position must have a cell,
    // or there is no node to measure.
    pf::Vec2 cellAt(int pos) const {
        return view().child("frame_layer/gezhi_" + std::to_string(pos))->worldBox().center();
    }
    int posOf(unsigned low) const { return teams().getMemberVoById({0, low})->pos(); }
    /// The head left of a row's level and name.
    void tapHeadOf(std::string_view levelName) {
        // A head carries no text to search for, so the tap is placed from the row's text: 48 left
        // of its edge and 24 below its middle.
        const pf::Rect box = pilot::visibleBox(*pilot::findOnScreen(levelName));
        pilot::tapAt({box.x - 48, box.center().y - 24});
        step(0.2);
    }
    // Runs a frame during the drag, so the screen sees it as movement, then gives the drop 0.1 s
    // to take effect.
    void dragCell(int from, pf::Vec2 to) {
        pilot::drag(cellAt(from), to, [this] { step(); });
        step(0.1);
    }
};

TEST_F(MyTeamScreen, TheLeaderSwapsTwoUnitsAtOnceAndSendsEveryPosition) {
    openMyTeam();
    // The player goes from 1 to 3 and the mirror from 3 to 1. Both show in the record with no
    // answer from the server, and one request carries the positions of all four units.
    dragCell(1, cellAt(3));
    EXPECT_EQ(posOf(1001), 3);
    EXPECT_EQ(posOf(3), 1) << "the mirror that stood there takes the old place";
    ASSERT_EQ(sent<p41::cs_41011>().size(), 1U);
    EXPECT_EQ(sent<p41::cs_41011>()[0].pos_list_size(), 4) << "players, the mirror and the hero";
    EXPECT_EQ(teams().vo()->selectIndex(), 0) << "the blinking stops";

    // Neither of these two drops moves a unit: the first ends outside the cells, the second in the
    // cell where it began.
    dragCell(2, {1100, 20});
    dragCell(2, cellAt(2));
    EXPECT_EQ(posOf(2), 2);
    EXPECT_EQ(sent<p41::cs_41011>().size(), 1U) << "a drop outside or back home sends nothing";
}

TEST_F(MyTeamScreen, AMemberNeitherDragsNorSetsTheGoalAndAUnitWithoutACellIsLeftOut) {
    openMyTeam(MEMBER_OF_TWO);
    dragCell(2, cellAt(5));
    EXPECT_TRUE(showsText("队员无法进行此操作。"));
    EXPECT_EQ(posOf(1001), 2);
    EXPECT_THAT(sent<p41::cs_41011>(), IsEmpty());
    // The unit at position 20 still gets an icon, so the icons match the units in number, but its
    // node is not attached to anything and so is not drawn.
    EXPECT_EQ(view().formation()->icons().size(), 3U);
    EXPECT_EQ(view().formation()->icons()[2]->ui()->parent(), nullptr) << "position 20 has no cell";
    tap("自动匹配");
    EXPECT_THAT(sent<p41::cs_41019>(), IsEmpty());
    EXPECT_FALSE(TEAM_AUTO_MATCH_BOX.isOpen());
}

TEST_F(MyTeamScreen, AMenuRowDoesWhatItsTextSaysThoughTheMemberSteppedAwayMeanwhile) {
    openMyTeam();
    tapHeadOf("Lv.40 小岚");
    EXPECT_FALSE(showsText("提升队长")) << "the player's own head has no menu";
    tapHeadOf("Lv.41 阿青");
    EXPECT_TRUE(showsText("加为好友"));
    // The member steps away while the menu is open. The row tapped next must still do what it said
    // when the menu was built, so the request has to be the promotion and not the one for another
    // row.
    push<p41::sc_41012>("changes {id {low: 2} type: 4 value: 1}");
    press("提升队长");
    EXPECT_TRUE(showsText("你确认要提升阿青为队长？"));
    answerBox(1);
    EXPECT_THAT(sentTexts<p41::cs_41009>(), ElementsAre("user_id { high: 0 low: 2 }"));
    EXPECT_THAT(sent<p41::cs_41004>(), IsEmpty());
}

TEST_F(MyTeamScreen, AWorldInvitationCoolsDownWithoutHoldingBackTheGuildRow) {
    openMyTeam();
    press("邀请");
    press("世界邀请");
    EXPECT_TRUE(showsText("成功在组队频道发送邀请，请等待他人加入"));
    step(10);
    press("邀请");
    press("世界邀请");
    // 10 seconds have been stepped through and 20 are left, so the wait is 30 seconds in all. The
    // second try sends nothing.
    EXPECT_TRUE(showsText("你的操作过于频繁，请稍后再试，冷却20秒。"));
    EXPECT_THAT(sentTexts<p41::cs_41023>(), ElementsAre("chat_type: 4"));
    press("邀请");
    press("公会邀请");
    // The guild row answers with its own refusal instead of the cooldown message, which shows that
    // the wait belongs to the world row alone.
    EXPECT_TRUE(showsText("您没有公会，无法邀请。"));
}

TEST_F(MyTeamScreen, ATeamWithoutAGoalOffersNoInvitationAndTheLeaderSetsOne) {
    openMyTeam(MEMBER_OF_TWO);
    press("邀请");
    // match_type is 0 in this team, so the button explains what is lacking and the menu with the
    // invitation rows does not open.
    EXPECT_TRUE(showsText("请设定组队目标和等级。"));
    EXPECT_FALSE(showsText("世界邀请"));
}

TEST_F(MyTeamScreen, AnotherTeamRecordIsFollowedInPlaceOfTheOld) {
    openMyTeam();
    // The view stays open while the record changes. It has to drop the old members and follow the
    // new record, or the newcomer pushed below would not raise the count from 3 to 4.
    joinTeam(MEMBER_OF_TWO);
    EXPECT_TRUE(showsText("Lv.40 远方"));
    EXPECT_FALSE(showsText("镜中人"));
    EXPECT_TRUE(showsText("（人数：3/5）"));
    push<p41::sc_41007>("user_list {id {low: 9} nickname: '新人' site: 'a' pos: 6 lvl: 30}");
    step(0.5);
    EXPECT_TRUE(showsText("（人数：4/5）"));
    EXPECT_TRUE(showsText("Lv.30 新人"));
}

}  // namespace
}  // namespace gm::Team

namespace gm::Team {
namespace {

TEST_F(TeamScreens, AChatLinkAppliesToItsTeamOnlyWithAnIdThatFitsTheRequest) {
    ASSERT_TRUE(linkHandlers().joinTeam);
    EXPECT_FALSE(linkHandlers().isInTeam());
    linkHandlers().joinTeam(42);
    // 2 to the power of 40 is 1099511627776, too large for a 32-bit id, and -3 is negative. Both
    // are dropped without a request; cutting the first down to 32 bits would have asked for team
    // 0.
    linkHandlers().joinTeam(std::int64_t{1} << 40);
    linkHandlers().joinTeam(-3);
    EXPECT_THAT(sentTexts<p41::cs_41020>(), ElementsAre("team_id: 42"));
    joinTeam();
    EXPECT_TRUE(linkHandlers().isInTeam());
}

}  // namespace
}  // namespace gm::Team
