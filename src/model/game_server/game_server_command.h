// Keeps the game-server connection healthy: prompts, heartbeat, the new-day request, the clock, and the restart.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/command.h"

namespace p10 {
class sc_10011;
}

namespace gm::GameServer {

namespace GameServerState {
inline constexpr int WORKING = 1;
inline constexpr int MAINTAIN = 2;
}  // namespace GameServerState

/// The device-wide cache key that asks the next launch to sign in by itself.
inline constexpr char AUTO_LOGIN_FLAG[] = "AutoLoginFlag";

class GameServerCommand : public fw::Command {
public:
    GameServerCommand() : Command("GameServer.GameServerCommand") {}

    void initialize() override;
    void willEnterForeground() override;
    void didEnterBackground() override;

    /// Restarts the game, which then signs in by itself unless told otherwise.
    void onOK(bool interruptAutoLogin = false);

    /// Cleared by the log-in while it shows a notice of its own about a connection that the server will close.
    bool globalAlertConnectClosed = true;
    /// Set while a log-in is under way, so that a second tap starts no second one. A failed connection clears it.
    bool loginFlag = false;

private:
    void onConnecting();
    void onConnectSuccess();
    void onConnectFailure();
    void onConnectClosed();
    void onConnectError();
    void onLoginSuccess();
    void onProto10011(const p10::sc_10011& stamp);
    void onReceiveHeartBeat();

    void startTimers();
    void stopTimers();
    void timerCallbackSendHeartBeat();
    void minuteTick();
    void promptRestart(const std::string& text);

    /// The server time at which the app went to the background, until the next time stamp arrives.
    std::optional<std::int64_t> _timeRecord;
    int _countOfMissedHeartBeat = 0;
    bool _awaitsLateHeartBeat = false;
    bool _restartPrompted = false;
    fw::Timer _minuteTickTimer;
    fw::Timer _timerHeartBeat;
};

}  // namespace gm::GameServer
