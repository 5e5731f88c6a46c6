// Decides which buffs come into being, and on whom, at each trigger point of a battle.
#pragma once

#include <optional>

#include "battle/rules/fwd.h"

namespace gm::FightBuffer::BuffManager {

using Unit = FightUnit::FightUnitBase;

/// Makes the buff as it is: nothing is tested, logged or replaced. Null for an unknown type or a unit that has left.
BuffPtr createBuff(Unit& owner, Unit& effector, const BuffVoPtr& buffVo);
/// Logs the buff under `logType` if one is given, ends those that it replaces, then makes it.
BuffPtr applyBuff(Unit& owner, Unit& effector, const BuffVoPtr& buffVo, std::optional<int> logType = {});

// Inside the calculation of an attack.
void startFight(const FightData::SkillUse& use);
void beAttack(Unit& beAttackUnit, const FightData::SkillUse& use);
void afterCacualte(const FightData::SkillUse& use);

void enterScene(Unit& unit);
/// Rebuilds, once, the buffs that the server reports for a unit.
void initReInTeamBuff(Unit& unit);
void onChangeRound(const Units& unitList);

}  // namespace gm::FightBuffer::BuffManager
