// The battle's state events.
#pragma once

#include "battle/rules/fwd.h"
#include "framework/events/event.h"

namespace gm::Fight {

struct FightEvents : fw::EventTable {
    FightEvents() : EventTable("FIGHT_EVENT") {}
    /// The own player's unit has used this skill.
    Key<SkillPtr> FIGHT_USE_SKILL{this, "FIGHT_USE_SKILL"};
};
inline const FightEvents EVENT;

}  // namespace gm::Fight
