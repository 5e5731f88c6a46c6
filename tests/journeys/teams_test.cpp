/*
 * Plays the team screens against the practice server: a team is formed by matching, hiring or
 * invitation, changed, and led into the underground city or the guild copy. The fixture's helpers
 * bring the player to a known screen, and the tests then tap by text or widget name and wait until
 * the team proxy or the screen shows the server's answer. The later fixture adds a second player
 * without screens, who speaks in raw protocol messages, so that both ends of an invitation, a new
 * lead and a kick can be checked.
 */
#include "model/battle/battle_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/friend/friend_routes.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "model/undertown/undertown_data_proxy.h"
#include "model/undertown/undertown_routes.h"
#include "model/union/union_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/io/tcp.h"
#include "practice_server/practice_fixture.h"
#include "protocol/p41.pb.h"
#include "support/app/journey.h"

namespace gm {
namespace {

struct TeamsJourney : test::Journey {
    static const Team::TeamDataProxy2& teams() { return fw::getDataProxy<Team::TeamDataProxy2>(); }
    // Gives 0 outside a team, so that a wait may poll it before the team exists or after it ends.
    // Mirrors count as players here.
    static int players() { return teams().inTeam() ? static_cast<int>(teams().vo()->userList->size()) : 0; }

    void openPlatform() {
        signIn("demo");
        step(1);
        tap("组队");
        awaitView(TEAM_PLATFORM_VIEW.name);
        awaitText("队长2人");
    }
    void matchIntoTeam() {
        openPlatform();
        // The second activity is the underground city.
        tap("btn_match");
        awaitView(MY_TEAM_VIEW.name);
        // The player himself and the two residents make 3.
        await("two residents", [] { return players() == 3; });
    }
    void createTeam() {
        openPlatform();
        tap("创建队伍");
        awaitView(MY_TEAM_VIEW.name);
    }
    /// Sets the team's goal to the named activity, the box's first (the dark abyss) by default.
    void setGoal(const std::string& activity = "黑暗深渊") {
        tap("设置");
        awaitView(TEAM_AUTO_MATCH_BOX.name);
        // The box starts on the dark abyss, so another activity is reached by tapping that name to
        // unfold the choices and then the wanted one. The closing wait holds for a level range
        // left at its start, such as 地下城(20级-100级).
        if (activity != "黑暗深渊") {
            tap("黑暗深渊");
            step(0.3);
            tap(activity);
        }
        tap("btnOk");
        awaitText(activity + "(20级-100级)");
    }
    /// The head left of a member row's level and name.
    void tapHeadOf(const Team::TeamMemberUserVo2& member) {
        // Builds the label as the row shows it, such as "Lv.60 星岚旅伴". The head has no name to tap
        // by, so it is found from the label's box: 48 points left of its edge and 24 below its
        // middle.
        const std::string levelName = "Lv." + std::to_string(member.lvl()) + " " + member.nickname;
        awaitText(levelName);
        const pf::Rect box = pilot::visibleBox(*pilot::findOnScreen(levelName));
        pilot::tapAt({box.x - 48, box.center().y - 24});
        step(0.3);
    }
    /// Drags from the middle of one widget to the middle of another.
    void dragBetween(std::string_view from, std::string_view to) {
        const pf::Vec2 start = pilot::visibleBox(*pilot::findOnScreen(from)).center();
        const pf::Vec2 end = pilot::visibleBox(*pilot::findOnScreen(to)).center();
        // The callback runs the app between the moves of the drag, so that the widgets follow the
        // pointer on its way.
        pilot::drag(start, end, [this] { step(); });
        step(0.5);
    }
    void closeResult(double seconds) {
        awaitView(BATTLE_RESULT_VIEW_NAME, seconds);
        // The tap is part of the condition, so it is repeated at every poll until the result has
        // closed; a tap that comes too early does no harm.
        await("the result to close", [this] {
            pilot::tapAt({100, 100});
            return !isOpen(BATTLE_RESULT_VIEW_NAME);
        });
    }
};

TEST_F(TeamsJourney, MatchingFormsATeamWhoseGoalIsSetAndWhoseMembersAreKicked) {
    matchIntoTeam();
    tap("设置");
    awaitView(TEAM_AUTO_MATCH_BOX.name);
    tap("level_upper_bg");
    // At one level a tap, 80 taps bring the upper bound from 100 down to 20. One BtnPlus on the
    // lower bound then makes 21 to 20, an empty range, which the box must refuse.
    for (int step = 0; step < 80; ++step) tap("BtnLose");
    tap("level_below_bg");  // only closes the picker
    tap("level_below_bg");
    tap("BtnPlus");
    tap("btnOk");  // only closes the picker
    tap("btnOk");
    awaitText("等级段为空，请重新设置。");
    tap("level_upper_bg");
    // One step down is awaited as 20 to 99, so after the refusal the bounds count from 20 and 100
    // again, not from the refused 21 and 20.
    tap("BtnLose");
    tap("btnOk");
    tap("btnOk");
    awaitText("地下城(20级-99级)");

    const Id64 me = Util::getCharacterVO().id;
    dragBetween("gezhi_" + std::to_string(teams().getMemberVoById(me)->pos()), "gezhi_16");
    // Waits for the place held in the team data, not for the picture of the dragged figure, which
    // could move before the server agrees.
    await("the server's place", [me] { return teams().getMemberVoById(me)->pos() == 16; });

    tapHeadOf(*teams().vo()->userList()[1]);
    tap("请离队伍");
    tap("btn_ok");
    await("the kick", [] { return players() == 2; });
    tap("退出队伍");
    tap("btn_ok");
    await("the team ends", [] { return !teams().inTeam(); });
    awaitView(TEAM_PLATFORM_VIEW.name);
}

TEST_F(TeamsJourney, InvitationsCoolDownAndAThirdMirrorIsRefused) {
    createTeam();
    tap("邀请");
    // No invitation goes out before the team has a goal, so this refusal has to be seen before
    // setGoal.
    awaitText("请设定组队目标和等级。");
    setGoal();
    tap("邀请");
    tap("世界邀请");
    awaitText("成功在组队频道发送邀请，请等待他人加入");
    step(3);
    // The same invitation is sent again while the first still cools down; a longer step above
    // could outlast the cooldown.
    tap("邀请");
    tap("世界邀请");
    awaitText("冷却");
    for (int hire = 0; hire < 2; ++hire) {
        tap("邀请");
        tap("雇佣镜像");
        awaitView(TEAM_HIRE_MIRROR_VIEW.name);
        // Awaited on both passes, so the first hire must not lower this figure.
        awaitText("2/2");
        tap("雇佣");
        tap("btn_ok");
        // Waiting for the count, 1 and then 2, keeps the second hire from starting before the
        // first is settled.
        await("a mirror", [hire] { return teams().vo()->mirrorCount() == hire + 1; });
        tap("返回");
    }
    awaitText("(镜像)");
    tap("邀请");
    tap("雇佣镜像");
    awaitText("最多只能雇佣2个好友镜像。");
    EXPECT_FALSE(TEAM_HIRE_MIRROR_VIEW.isOpen());

    tap("邀请");
    tap("好友邀请");
    awaitView(TEAM_INVITE_FRIEND_VIEW.name);
    awaitText("在线");
    tap("btninvite");
    // The player, two mirrors and the friend make 4.
    await("a friend who joins", [] { return players() == 4; });
}

TEST_F(TeamsJourney, AnApplicantIsAcceptedAndTheNextListIsCleared) {
    createTeam();
    setGoal();
    // An applicant needs time to turn up once the goal is set, so the app runs on before the list
    // is opened.
    step(11);
    tap("申请列表");
    awaitView(TEAM_APPLY_LIST_VIEW.name);
    tap("同意");
    await("the applicant joins", [] { return players() == 2; });
    tap("close_btn");
    setGoal();
    step(11);
    tap("申请列表");
    // Proves that the list holds an applicant before it is cleared; otherwise the empty list's
    // text would prove nothing.
    awaitText("同意");
    tap("清空");
    awaitText("暂时没有玩家申请入队");
}

TEST_F(TeamsJourney, CheeringHeroesArePutMovedAndTakenOff) {
    openPlatform();
    tap("助阵");
    awaitView(TEAM_CHEER_VIEW.name);
    step(1);
    // The list is null until it has come from the server, which counts as 0 so that the wait below
    // can poll it.
    const auto cheering = [] { return teams().cheerList ? static_cast<int>(teams().cheerList->size()) : 0; };
    await("the two cheering heroes", [&] { return cheering() == 2; });
    // Slots count from 1. The id is copied before the drag, as the swap puts another hero into
    // slot 1.
    const Id64 first = teams().cheerList->at(1);
    dragBetween("item1_1", "item1_2");
    await("the swap", [&] { return teams().cheerList->at(2) == first; });
    // The third row of the list is the first hero that does not cheer. It is dragged sideways first, as a drag that
    // starts upwards scrolls the list.
    const pf::Rect rows = pilot::visibleBox(*pilot::findOnScreen("frame/list"));
    const pf::Vec2 third{rows.x + 200, rows.top() - 250};
    pilot::pressAt(third);
    // Eight moves of 10 points take the pointer 80 to the left, and each is followed by a step so
    // that the app sees a sideways drag begin.
    for (int move = 1; move <= 8; ++move) {
        pilot::moveTo(third - pf::Vec2{10.0 * move, 0});
        step();
    }
    const pf::Vec2 sideways = third - pf::Vec2{80, 0};
    const pf::Vec2 slot = pilot::visibleBox(*pilot::findOnScreen("item1_4")).center();
    for (int move = 1; move <= 15; ++move) {
        // Covers the way in fifteenths, ending exactly on the slot at move 15. The divisor is 15.0
        // because whole-number division would give 0 until the last move.
        pilot::moveTo(sideways + (slot - sideways) * (move / 15.0));
        step();
    }
    pilot::releaseAt(slot);
    step(0.5);
    await("a third cheering hero", [&] { return cheering() == 3; });
    // The hero was dropped on item1_4 but is taken off at item1_3: with slots 1 and 2 filled, he
    // is expected in the next free one. The first tap brings up the button that the second needs.
    tap("item1_3");
    tap("item1_3/downBtn");
    // The question comes only for a hero who wears equipment, so it is answered if it is there.
    if (pilot::showsText("助阵英雄身上穿戴着装备")) tap("btn_ok");
    await("one taken off", [&] { return cheering() == 2; });
}

TEST_F(TeamsJourney, TheUndergroundCityRefusesASmallTeamThenWinsAndStartsAgainByItself) {
    createTeam();
    GlobalViewCtl::openViewByNameInCondition("TeamHallView");
    awaitView(UNDERTOWN_VIEW.name);
    tap("开始");
    // The player is alone in his team here, two short of the three that the city asks for.
    awaitText("队伍人数不足3人，无法进入副本。");
    tap("close_btn");
    setGoal("地下城");
    tap("自动匹配");
    await(
        "three players", [] { return players() == 3; }, 15);

    GlobalViewCtl::openViewByNameInCondition("TeamHallView");
    awaitView(UNDERTOWN_VIEW.name);
    tap("checkbox1");
    awaitText("兽王奥格");
    awaitText("未通关");
    tap("开始");
    // The battle is left to play itself out, hence the long limit of 240.
    closeResult(240);
    awaitText("已通关");
    tap("checkBox");
    awaitText("10");
    tap("close_btn");
    // The box ticked above is what makes closing ask first; saying yes must also clear
    // autoBeginState, checked at the end.
    awaitText("关闭界面会取消“自动开始”功能，是否继续？");
    tap("btn_ok");
    await("the city closes", [] { return !UNDERTOWN_VIEW.isOpen(); });
    EXPECT_FALSE(fw::getDataProxy<Undertown::UndertownDataProxy>().autoBeginState);
}

}  // namespace
}  // namespace gm

namespace gm {
namespace {

/// The second player is the practice server's bare client.
struct TwoPlayersJourney : TeamsJourney {
    // Must stay above the client, which keeps to declaration order: the network is built before
    // the client is given it, and destroyed after the client.
    std::unique_ptr<pf::Network> network = pf::makeTcpNetwork();
    practice::TestClient other{server(), *network};

    /// The second player accepts the invitation sent from his card.
    practice::Player& inviteTheSecond() {
        practice::Player& second = other.signIn("demo2");
        // Counted from the present size, since the team may already hold mirrors: with two of them
        // it goes from 3 to 4.
        const int before = players();
        fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, second.id);
        awaitView(FRIEND_DETAIL.name);
        tap("邀请入队");
        // Lets the invitation reach the second client before its last 41005 is read. The answer
        // has to carry the team id from that message.
        other.settle();
        const int teamId = other.last<p41::sc_41005>().team_id();
        EXPECT_EQ(other.last<p41::sc_41005>().nickname(), Util::getCharacterVO().name);
        other.send(41006, "team_id: " + std::to_string(teamId) + " apply: 1");
        await("the second player", [before] { return players() == before + 1; });
        FRIEND_DETAIL.close();
        return second;
    }
};

TEST_F(TwoPlayersJourney, AnInvitationIsAcceptedAndTheLeadAndAKickReachBothPlayers) {
    createTeam();
    practice::Player& second = inviteTheSecond();
    EXPECT_EQ(other.last<p41::sc_41000>().team_info().user_list_size(), 2);
    awaitText("Lv.60 星岚旅伴");

    // Drops what the client has received so far, so that the 41012 read below can only come from
    // the change of leader.
    other.forget();
    tapHeadOf(*teams().vo()->findUser(second.id));
    tap("提升队长");
    tap("btn_ok");
    await("the new leader", [] { return !teams().vo()->iAmLeader(); });
    other.settle();
    EXPECT_EQ(other.last<p41::sc_41012>().changes(0).type(), 2);
    tap("设置");
    awaitText("队员无法进行此操作。");
    tap("close_btn");
    // The button may already be on the screen; btnTeam is tapped just when it is not.
    if (!pilot::findOnScreen("btnPause")) tap("btnTeam");
    tap("btnPause");
    awaitText("归队");
    EXPECT_TRUE(teams().vo()->myVo()->inTempLeave());
    tap("归队");
    await("the return", [] { return !teams().vo()->myVo()->inTempLeave(); });
    tap("btnCheck");
    awaitView(MY_TEAM_VIEW.name);

    // The second player leads now, so his client may send the kick. This player's team screen must
    // then give way to the platform.
    other.send(41004, "user_id " + practice::text(Util::getCharacterVO().id));
    awaitView(TEAM_PLATFORM_VIEW.name);
    EXPECT_FALSE(teams().inTeam());
    EXPECT_EQ(other.last<p41::sc_41008>().user_list(0).low(), Util::getCharacterVO().id.low);
}

// The guild copy wants every member present and in person: one who stepped away, then the mirrors, are refused.
TEST_F(TwoPlayersJourney, TheGuildCopyRefusesAMemberAwayAndThenTheMirrors) {
    createTeam();
    // The goal comes first, as without it the invite button is refused and the mirrors could not
    // be hired.
    setGoal();
    for (int hire = 0; hire < 2; ++hire) {
        tap("邀请");
        tap("雇佣镜像");
        awaitText("2/2");
        tap("雇佣");
        tap("btn_ok");
        await("a mirror", [hire] { return teams().vo()->mirrorCount() == hire + 1; });
        tap("返回");
    }
    practice::Player& second = inviteTheSecond();
    other.send(41013, "temp_leave: 1");
    await("the second player away", [&] { return teams().vo()->findUser(second.id)->inTempLeave(); });
    tap("close_btn");

    tap("公会");
    awaitView(UNION_MAIN_VIEW.name);
    step(1);
    tap("UnionEctype");
    awaitView(UNION_DUPLICATE.name);
    tap("开始");
    // The team has mirrors as well by now, so this also fixes the order of the checks: a member
    // away is named before the mirrors, which come up once he is back.
    awaitText("队伍中有暂离队员，无法进入副本。");
    other.send(41013, "temp_leave: 0");
    await("the second player back", [&] { return !teams().vo()->findUser(second.id)->inTempLeave(); });
    step(3);
    tap("开始");
    awaitText("队伍中有镜像，无法进入副本。");
}

}  // namespace
}  // namespace gm
