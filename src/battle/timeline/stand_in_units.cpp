/*
 * Builds units that share ownership of a role and delegate their lifetime to it. Finalizing the
 * unit finalizes the role, and a role finalized elsewhere makes the unit count as gone.
 */
#include "battle/timeline/stand_in_units.h"

#include "battle/rules/formation.h"
#include "scene/role/battle_roles.h"
#include "ui/models/armature.h"

namespace gm::FightUnit {

using namespace Fight::Config;

bool StandIn::hasFinal() const {
    return _role->hasFinal();
}

void StandIn::finalize() {
    _role->finalize();
}

FightUnitTemp::FightUnitTemp(int side, pf::Node* parent) : StandIn(std::make_shared<Role::RoleTemp>(parent), side) {}

FightUnitDemo::FightUnitDemo(std::shared_ptr<Role::RoleBase> role, int side, Style style)
    : StandIn(role, side), _style(style), _birthPos(role->ui()->position()) {
    // Side constants serve as facings here: a left unit looks right, any other looks left.
    role->plugArmature->setFaceDict(side == SIDE_LEFT ? SIDE_RIGHT : SIDE_LEFT);
    role->ui()->setZOrder(Actor::defaultZOrder());
    // Needs `_style`, which the initializer list has set by now.
    resetOftScale();
}

void FightUnitDemo::resetOftScale() {
    Fight::scaleForRow(*role(), _style);
}

}  // namespace gm::FightUnit

namespace gm::WorldStoryUnit {

WorldStoryUnitTemp::WorldStoryUnitTemp(int face, pf::Node* parent)
    : StandIn(std::make_shared<Role::RoleTemp>(parent), NO_SIDE) {
    role()->plugArmature->setFaceDict(face);
}

}  // namespace gm::WorldStoryUnit
