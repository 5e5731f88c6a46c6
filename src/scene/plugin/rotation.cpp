/*
 * Gives the role's model and its effects one shared angle, set directly or worked out again from
 * the walk's destination whenever the role's position changes. Each turn first asks liveRole, so
 * it does nothing once the scope or the role has ended.
 */
#include "scene/plugin/rotation.h"

#include "framework/util/math.h"
#include "scene/plugin/move.h"
#include "scene/role/role_base.h"
#include "ui/models/effect.h"

namespace gm::Plugin {

Rotation::Rotation(Role::RoleBase& role) : _role(role), _roleLifetime(role.lifetime()) {}

Role::RoleBase* Rotation::liveRole() const {
    return hasEnded() || _roleLifetime.expired() ? nullptr : &_role;
}

void Rotation::setRoleRotation(double value, double time) {
    const auto* role = liveRole();
    if (!role) return;
    if (role->plugArmature) role->plugArmature->rotationTo(value, time);
    for (const auto& effect : role->plugEffects()) effect->rotationTo(value, time);
}

void Rotation::rotationToDest() {
    const auto* role = liveRole();
    if (!role || !role->plugMove) return;
    role->plugMove->setOpenBinding(true);
    bind(role->plugMove->positionChanged, &Rotation::turnToDest);
}

void Rotation::turnToDest() {
    const auto* role = liveRole();
    if (!role || !role->moving()) return;
    const Move& move = *role->plugMove;
    // At the destination there is no direction left to measure, so the last angle stays.
    if (move.position().distanceTo({move.destX(), move.destY()}) < 1e-6) return;
    setRoleRotation(fw::getAngleBy2Point(move.x(), move.y(), move.destX(), move.destY()));
}

void Rotation::finalize() {
    // Must come before endScope, after which liveRole gives null and the tilt would stay.
    setRoleRotation(0);
    endScope();
}

}  // namespace gm::Plugin
