// Who attacks next, and whether that attack may start while earlier ones are still on screen.
#pragma once

#include "battle/rules/fwd.h"

namespace gm::FightPlugin::LocateFighter {

/// Null while nobody may start. It offers a turn to each unit that it reaches.
UnitPtr getFighter(Battlefield& field);
/// Either may be null.
bool enablePlayNext(const FightData::FightHandle* preHandle, const FightUnit::FightUnitBase* checkUnit);
/// The units before this one in the acting order count as having had their turn.
void syncUnitRound(FightUnit::FightUnitBase& endUnit);

}  // namespace gm::FightPlugin::LocateFighter
