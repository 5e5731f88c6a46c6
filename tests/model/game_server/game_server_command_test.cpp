/*
 * Follows the heartbeat and the connection prompts on a clock that the tests move. A beat, message
 * 10013, goes out after a minute and is answered under the same id; without an answer a waiting
 * display appears, its timeout opens a box, and answering the box restarts the game. A flag in the
 * cache tells the next run whether to sign in by itself.
 */
#include "model/game_server/game_server_command.h"

#include "framework/cache_manager.h"
#include "framework/framework.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "protocol/p10.pb.h"
#include "support/model/model_test.h"

namespace gm::GameServer {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct GameServerCommandTest : test::ModelTest {
    // Login starts the beat. What login itself sends is cleared, so the tests count just the
    // messages that come after it.
    GameServerCommandTest() {
        sendGlobalEvent(GLOBAL_EVENT.LOGIN_SUCCESS);
        clearSent();
    }

    std::optional<std::string> autoLoginFlag() { return fw::CacheManager::getInstance().getNoIdData(AUTO_LOGIN_FLAG); }

    GameServerCommand& command = fw::globalCommand<GameServerCommand>();
};

TEST_F(GameServerCommandTest, AnUnansweredHeartbeatEndsInARestartThatSignsInAgain) {
    step(60.5);
    push<p10::sc_10013>();
    step(60);
    EXPECT_THAT(sentIds(), ElementsAre(10013, 10013));
    // The second beat went out at about 120 seconds and has no answer, so another minute brings no
    // third.
    step(60);
    EXPECT_EQ(sentIds().size(), 2u);

    shown.timeOut();
    EXPECT_FALSE(shown.busy);
    EXPECT_THAT(shown.boxText(), StartsWith("网络异常，连接已经断开(#4)("));
    EXPECT_TRUE(shown.box->urgent);
    shown.answer();
    EXPECT_TRUE(runtime().restartRequested());
    EXPECT_EQ(autoLoginFlag(), "true");
}

TEST_F(GameServerCommandTest, ALateHeartbeatAnswerStartsTheBeatAgain) {
    // One beat falls in these 123 seconds, since its missing answer holds back the next and puts
    // up the waiting display instead. The late answer takes the display down and starts a new
    // minute.
    step(123);
    ASSERT_TRUE(shown.busy);
    push<p10::sc_10013>();
    EXPECT_FALSE(shown.busy);
    step(61);
    EXPECT_THAT(sentIds(), ElementsAre(10013, 10013));
}

TEST_F(GameServerCommandTest, TimeSpentInTheBackgroundCountsAndMidnightAsksForTheNewDay) {
    runtime().get<fw::Framework>().didEnterBackground();
    // The clock moves without a step, as in the background where no frames run. On return the
    // server's time is asked for first; its answer then lets the new day and the overdue beat be
    // noticed.
    clock.advance(13 * 3600);
    step();
    runtime().get<fw::Framework>().willEnterForeground();
    push<p10::sc_10011>("server_now: " + std::to_string(Util::getServerTime()));
    step(1);
    EXPECT_THAT(sentIds(), ElementsAre(10011, 10010, 10013));
}

TEST_F(GameServerCommandTest, EachConnectionFaultHasItsPrompt) {
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECTING);
    EXPECT_EQ(shown.busy->waitDuration, 10);
    shown.timeOut();
    EXPECT_THAT(shown.boxText(), StartsWith("连接服务器失败(#1)("));
    shown.answer();

    // For a server under maintenance this text replaces the numbered one, and answering the box
    // does not restart.
    player().selectedServer = SelectedServer{.state = GameServerState::MAINTAIN};
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_FAILURE);
    EXPECT_EQ(shown.boxText(), "服务器正在维护中...");
    shown.answer();
    EXPECT_FALSE(runtime().restartRequested());

    // With the flag off, a closed connection shows no box, yet the beat still stops: 61 seconds
    // send nothing.
    command.globalAlertConnectClosed = false;
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_CLOSED);
    step(61);
    EXPECT_FALSE(shown.box);
    EXPECT_THAT(sentIds(), ElementsAre());

    command.globalAlertConnectClosed = true;
    sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_CLOSED);
    EXPECT_THAT(shown.boxText(), StartsWith("与服务器断开连接(#3)("));
}

TEST_F(GameServerCommandTest, SwitchingAccountsRestartsWithoutSigningIn) {
    command.onOK(true);
    EXPECT_TRUE(runtime().restartRequested());
    EXPECT_EQ(autoLoginFlag(), std::nullopt);
}

}  // namespace
}  // namespace gm::GameServer
