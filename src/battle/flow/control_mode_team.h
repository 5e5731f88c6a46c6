// The control mode of battles that the server computes: it announces each round, sends the player's choice, and plays
// the round's log when it comes.
#pragma once

#include <deque>
#include <optional>

#include "battle/flow/control_mode_auto_play.h"

namespace gm::FightPlugin {

class ControlModeTeamFighter : public LogPlayer {
public:
    explicit ControlModeTeamFighter(FightManager& manager);

    /// Also plays the received actions, one at a time.
    void start() override;
    void play() override;
    bool thisRoundAllRead() const override;
    void onRecvDetailList(const p13::sc_13006& msg) override;

private:
    void onNewRound(int newRound) override;
    void syncSelectSkill();
    void playLogDetail();

    std::deque<std::shared_ptr<const p13::LogAction>> _unread;
    int _lastServerRound;
    std::optional<int> _lastSyncedRound;
};

}  // namespace gm::FightPlugin
