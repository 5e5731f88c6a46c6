// Tilts a role's model and effects, to an angle or toward wherever it is moving.
#pragma once

#include "framework/scope.h"

namespace gm::Role {
class RoleBase;
}

namespace gm::Plugin {

/// Kept in the role's `pluginRotation`.
class Rotation : public fw::Scope {
public:
    explicit Rotation(Role::RoleBase& role);

    /// Degrees, clockwise.
    void setRoleRotation(double value, double time = 0);
    void rotationToDest();
    /// Stands the role upright again.
    void finalize();

private:
    Role::RoleBase* liveRole() const;
    void turnToDest();

    Role::RoleBase& _role;
    std::weak_ptr<const void> _roleLifetime;
};

}  // namespace gm::Plugin
