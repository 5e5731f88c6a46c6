/*
 * Supplies an actor's default facing, position and draw order from its role, with fixed fallbacks
 * when role() is null.
 */
#include "battle/timeline/actor.h"

#include "battle/rules/fight_config.h"
#include "framework/util/math.h"
#include "scene/role/role_base.h"
#include "ui/models/armature.h"

namespace gm::FightUnit {

int Actor::reverseSide() const {
    if (side() != NO_SIDE) return -side();
    return role() && role()->plugArmature ? role()->plugArmature->faceDict() : Fight::Config::SIDE_RIGHT;
}

pf::Vec2 Actor::birthPos() const {
    return role() ? role()->ui()->position() : pf::Vec2();
}

// A greater y gives a lower order: a unit at y 300 lies 100 below one at y 200.
int Actor::defaultZOrder() const {
    return fw::toInt(Fight::Config::UNIT_ZORDER_BASE - (role() ? role()->y() : 0));
}

}  // namespace gm::FightUnit
