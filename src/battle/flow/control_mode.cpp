/*
 * Picks the driver of a battle and ties it to the battle's round counter, whose changes reach the
 * chosen mode through `onNewRound`.
 */
#include "battle/flow/control_mode.h"

#include "battle/flow/control_mode_auto_play.h"
#include "battle/flow/control_mode_manual.h"
#include "battle/flow/control_mode_team.h"
#include "battle/flow/fight_manager.h"

namespace gm::FightPlugin {

std::shared_ptr<ControlMode> ControlMode::createControl(FightManager& manager) {
    const auto& battle = manager.vo();
    // Asked first, so a server-run battle gets the team mode even if its `controlMode` is
    // `CONTROL_TYPE_MINUAL`.
    if (battle.serverControl()) return std::make_shared<ControlModeTeamFighter>(manager);
    if (battle.controlMode == Fight::Config::CONTROL_TYPE_MINUAL) return std::make_shared<ControlModeManual>(manager);
    return std::make_shared<ControlModeAutoPlay>(manager);
}

void ControlMode::start() {
    bind(_manager.vo().curRound, [this](int round) { onNewRound(round); });
}

bool ControlMode::escape() {
    if (hasFinal()) return false;
    _manager.net().send13013();
    return true;
}

}  // namespace gm::FightPlugin
