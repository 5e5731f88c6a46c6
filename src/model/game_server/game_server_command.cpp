/*
 * Turns the connection's global events into prompts and, from log-in on, watches the connection
 * with two timers. The heartbeat timer counts the beats sent without an answer; a missing answer
 * leads to a busy layer and then to the restart prompt. Every fault after connecting ends in
 * promptRestart, whose OK leads to onOK and a restart. Apart from that, the code asks for the
 * server's time when the app returns to the foreground, and corrects the clock and the timers by
 * the answer. Stopping the timers also ends the wait for a late beat, so the order of those steps
 * matters.
 */
#include "model/game_server/game_server_command.h"

#include <fmt/format.h>

#include <utility>

#include "framework/cache_manager.h"
#include "framework/net/channel.h"
#include "framework/net/net_plugin.h"
#include "framework/timer/timer_manager.h"
#include "model/core/character_vo.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "platform/shell/shell.h"
#include "protocol/p10.pb.h"

namespace gm::GameServer {
namespace {

constexpr double TICK_SECONDS = 60;
constexpr double CONNECT_WAIT_SECONDS = 10;

GameServerDataProxy& serverClock() {
    return fw::getDataProxy<GameServerDataProxy>();
}

/// Adds the end of the server's address and its port, by which support can tell which server a player means.
std::string withAddress(const std::string& text) {
    // The channel is looked up on each call because a prompt may come up while there is none; the
    // text then ends in "(cn)".
    const auto* channel =
        dynamic_cast<fw::SocketChannel*>(Util::getNetPlugin().getChannel(fw::CHANNEL_ID::GAME_SERVER));
    if (!channel) return text + "(cn)";
    const std::string& ip = channel->ip();
    return fmt::format("{}({}:{})", text, ip.substr(ip.size() - std::min<size_t>(ip.size(), 3)), channel->port());
}

}  // namespace

void GameServerCommand::initialize() {
    addEventHandler(GLOBAL_EVENT.SERVER_CONNECTING, &GameServerCommand::onConnecting);
    addEventHandler(GLOBAL_EVENT.SERVER_CONNECT_SUCCESS, &GameServerCommand::onConnectSuccess);
    addEventHandler(GLOBAL_EVENT.SERVER_CONNECT_FAILURE, &GameServerCommand::onConnectFailure);
    addEventHandler(GLOBAL_EVENT.SERVER_CONNECT_CLOSED, &GameServerCommand::onConnectClosed);
    addEventHandler(GLOBAL_EVENT.SERVER_CONNECT_ERROR, &GameServerCommand::onConnectError);
    addEventHandler(GLOBAL_EVENT.LOGIN_SUCCESS, &GameServerCommand::onLoginSuccess);
    addProtocolHandler(&GameServerCommand::onProto10011);
    // The message type is named here because this handler takes no parameter from which it could
    // be deduced.
    addProtocolHandler<p10::sc_10013>(&GameServerCommand::onReceiveHeartBeat);
}

void GameServerCommand::onConnecting() {
    // Runs when neither success nor failure has closed the busy layer within CONNECT_WAIT_SECONDS.
    const auto giveUp = [this] {
        loginFlag = false;  // as a failure clears it, so that the player can sign in again
        prompts().closeBusy();
        prompts().alert(withAddress("连接服务器失败(#1)"));
    };
    prompts().showBusy({.onTimeout = makeHandle(giveUp), .waitDuration = CONNECT_WAIT_SECONDS});
}

void GameServerCommand::onConnectSuccess() {
    prompts().closeBusy();
}

void GameServerCommand::onConnectFailure() {
    loginFlag = false;
    prompts().closeBusy();
    // There may be no selected server, so the pointer is tested before its state is read; without
    // one the general text is shown.
    const auto& server = Util::getCharacterVO().selectedServer;
    const bool maintained = server && server->state == GameServerState::MAINTAIN;
    prompts().alert(maintained ? "服务器正在维护中..." : withAddress("连接服务器失败(#2)"));
}

void GameServerCommand::onConnectClosed() {
    // The timers stop even when the prompt is held back; otherwise the heartbeat would go on
    // counting and report the same loss a second time.
    stopTimers();
    if (globalAlertConnectClosed) promptRestart("与服务器断开连接(#3)");
}

void GameServerCommand::onConnectError() {
    stopTimers();
    promptRestart("网络异常，连接已经断开(#4)");
}

// Closing and error can both arrive for one loss. The first text wins, and the flag stays set from
// then on.
void GameServerCommand::promptRestart(const std::string& text) {
    // One restart prompt is enough: its OK restarts the game, whichever fault came first.
    if (std::exchange(_restartPrompted, true)) return;
    // A busy layer still up waits for an answer that the lost connection will never bring.
    prompts().closeBusy();
    prompts().confirm({.text = withAddress(text),
                       .buttons = {BUTTON::OK},
                       .onClose = makeHandle([this] { onOK(); }),
                       .urgent = true});
}

// The flag is stored before the restart is requested, since it is the next launch that needs it.
// With interruptAutoLogin set, a flag stored earlier is left as it is, not removed.
void GameServerCommand::onOK(bool interruptAutoLogin) {
    if (!interruptAutoLogin) fw::CacheManager::getInstance().setNoIdData(AUTO_LOGIN_FLAG, "true");
    fw::Runtime::current().shell().account->removeSDKIcon();
    stopTimers();
    fw::Runtime::current().requestRestart();
}

void GameServerCommand::onLoginSuccess() {
    startTimers();
    // A count of 1 left from an earlier session would make the first tick reach 2 and report a
    // loss before any beat was sent.
    _countOfMissedHeartBeat = 0;
    serverClock().updateDate();
}

void GameServerCommand::startTimers() {
    _minuteTickTimer = every(TICK_SECONDS, &GameServerCommand::minuteTick);
    _timerHeartBeat = every(TICK_SECONDS, &GameServerCommand::timerCallbackSendHeartBeat);
    _awaitsLateHeartBeat = false;
}

void GameServerCommand::stopTimers() {
    // Assigning an empty timer drops the running one.
    _minuteTickTimer = {};
    _timerHeartBeat = {};
    _awaitsLateHeartBeat = false;
}

// The count goes up before the test. With answers it moves 0 to 1, a beat is sent, and the answer
// sets it back to 0. Without one, the next tick reaches 2: no further beat goes out, and the
// player sees the busy layer. If that runs out too, the loss is treated as a connection error.
void GameServerCommand::timerCallbackSendHeartBeat() {
    if (++_countOfMissedHeartBeat < 2) return send(p10::cs_10013());
    stopTimers();
    // Set after stopTimers, which clears it.
    _awaitsLateHeartBeat = true;
    prompts().showBusy({.onTimeout = makeHandle(&GameServerCommand::onConnectError)});
}

// A late answer starts the beat again: stopped until the next log-in, a later loss would go unnoticed.
void GameServerCommand::onReceiveHeartBeat() {
    _countOfMissedHeartBeat = 0;
    prompts().closeBusy();
    // startTimers clears the flag, so a further answer does not start the timers again.
    if (_awaitsLateHeartBeat) startTimers();
}

void GameServerCommand::minuteTick() {
    if (serverClock().isNewDayCome()) send(p10::cs_10010());
}

void GameServerCommand::didEnterBackground() {
    _timeRecord = Util::getServerTime();
}

void GameServerCommand::willEnterForeground() {
    // On the log-in screen there is nobody to ask yet.
    if (Util::getNetPlugin().getChannel(fw::CHANNEL_ID::GAME_SERVER)) {
        send(p10::cs_10011());
    } else {
        // No stamp will answer this return, and a record left behind would make a later stamp
        // count from the wrong moment.
        _timeRecord.reset();
    }
}

void GameServerCommand::onProto10011(const p10::sc_10011& stamp) {
    // The start is read before the clock is corrected. If the app left at 1000 and the corrected
    // clock reads 1300, the timers are moved on by 300. With no record, the start is the
    // uncorrected present, so they move only by the correction itself.
    const std::int64_t before = std::exchange(_timeRecord, std::nullopt).value_or(Util::getServerTime());
    serverClock().updateDeltaTime(stamp.server_now());
    fw::TimerManager::getInstance().appendElapsedTime(static_cast<double>(Util::getServerTime() - before));
}

}  // namespace gm::GameServer
