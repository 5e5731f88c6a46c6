// Settles a whole skill use before its animation starts.
#pragma once

#include "battle/rules/fwd.h"

namespace gm::FightCaculate {

/// Applies the buffs that the attack triggers, fills in one result for each attacked unit, and writes the log.
void caculate(FightData::SkillUse& use);

}  // namespace gm::FightCaculate
