// Which units a skill strikes: by its rule, or around a unit that the player picked.
#pragma once

#include <optional>

#include "battle/rules/skill_vo.h"

namespace gm::FightPlugin::LocateBeAttacker {

/// The fighter's own chosen targets, else the story's for that `round`, else those of the skill's rule.
Units getBeAttackers(FightUnit::FightUnitBase& fighter, const FightVo::FightUnitSkillVo& skill,
                     std::optional<int> round = {});
/// The rule alone. An unknown one gives no targets.
Units getBeAttackersByRule(FightUnit::FightUnitBase& fighter, const FightVo::TargetRule& rule);

}  // namespace gm::FightPlugin::LocateBeAttacker

namespace gm::FightPlugin::LocateBeAttackerManual {

/// The targets around a slot of that grid. Only a "cross" can be aimed at a slot that is empty.
Units getBeAttackers(const UnitGrid& grid, int row, int col, const FightVo::FightUnitSkillVo& skill);

}  // namespace gm::FightPlugin::LocateBeAttackerManual
