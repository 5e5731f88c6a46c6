// The control mode in which the client computes every action itself.
#pragma once

#include "battle/flow/control_mode.h"

namespace gm::FightPlugin {

class ControlModeManual : public ControlMode {
public:
    explicit ControlModeManual(FightManager& manager) : ControlMode(manager) {}

    void play() override;
    /// Ends the battle at once.
    bool escape() override;

private:
    void onNewRound(int newRound) override;
    void waitForTargets(FightUnit::FightUnitBase& fighter);

    int _idleChecks = 0;
};

}  // namespace gm::FightPlugin
