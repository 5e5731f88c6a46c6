// How a battle is driven: computed here, replayed from a log, or played from the server's rounds.
#pragma once

#include "battle/rules/fwd.h"
#include "framework/scope.h"

namespace p13 {
class sc_13006;
}

namespace gm::FightPlugin {

/// One lives for at most one wave.
class ControlMode : public fw::Scope {
public:
    /// The mode for the manager's battle; `start` it once the manager holds it.
    static std::shared_ptr<ControlMode> createControl(FightManager& manager);

    /// Runs the round step for the current round, and again at every change.
    virtual void start();
    void finalize() { endScope(); }
    bool hasFinal() const { return hasEnded(); }

    /// Starts the next action if it may start.
    virtual void play() = 0;
    /// Everything received for this round has been played.
    virtual bool thisRoundAllRead() const { return true; }
    virtual void onRecvDetailList(const p13::sc_13006& /*msg*/) {}
    /// The player asks to flee. False once the mode has ended.
    virtual bool escape();

    /// The round waits for another player's choice.
    fw::Property<bool> waitingOther;

protected:
    explicit ControlMode(FightManager& manager) : _manager(manager) {}

    virtual void onNewRound(int newRound) = 0;

    FightManager& _manager;
};

}  // namespace gm::FightPlugin
