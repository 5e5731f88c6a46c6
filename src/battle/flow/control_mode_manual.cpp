#include "battle/flow/control_mode_manual.h"

#include "battle/flow/fight_manager.h"
#include "battle/rules/acting_order.h"
#include "battle/rules/battle_plays.h"
#include "battle/rules/buff_manager.h"
#include "battle/rules/fight_caculate.h"
#include "battle/rules/target_rules.h"
#include "battle/rules/unit_kinds.h"
#include "framework/util/lists.h"
#include "platform/base/log.h"

namespace gm::FightPlugin {

namespace {

/// Long enough for a revival to bring a target.
constexpr int MAX_IDLE_CHECKS = 15;

}  // namespace

void ControlModeManual::onNewRound(int newRound) {
    _idleChecks = 0;
    if (newRound != 0) FightBuffer::BuffManager::onChangeRound(_manager.actingOrder());
}

void ControlModeManual::play() {
    FightData::SkillUse use{.fightUnit = LocateFighter::getFighter(_manager)};
    if (!use.fightUnit) return;
    auto& fighter = *use.fightUnit;
    auto& battle = _manager.vo();

    use.skillVo = fighter.fightSkill();
    if (!use.skillVo) pf::log("battle", "【警告】攻击技能为可空");
    if (use.skillVo) use.beAttackUnitList = LocateBeAttacker::getBeAttackers(fighter, *use.skillVo, battle.curRound());
    if (use.beAttackUnitList.empty()) return waitForTargets(fighter);
    _idleChecks = 0;

    const auto handle = BattlePlays::getInstance().prepareSkill(use);
    battle.lastFighterIndex = fw::indexOf(_manager.actingOrder(), use.fightUnit);
    fw::guarded("battle calculation", [&] { FightCaculate::caculate(use); });
    // A summon may have taken the attacker's own slot.
    if (!fighter.hasFinal()) BattlePlays::playSkill(*handle, use);
}

// A unit that goes on finding no skill or no target loses its turn, or the round would never end.
void ControlModeManual::waitForTargets(FightUnit::FightUnitBase& fighter) {
    if (++_idleChecks <= MAX_IDLE_CHECKS) return;
    _idleChecks = 0;
    fighter.vo().curRound = _manager.vo().curRound();
    if (auto* player = dynamic_cast<FightUnit::FightUnitPlayer*>(&fighter)) player->clearChoice();
}

bool ControlModeManual::escape() {
    if (!ControlMode::escape()) return false;
    _manager.escapeBattle();
    return true;
}

}  // namespace gm::FightPlugin
