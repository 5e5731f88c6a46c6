// Leaves a trail of afterimages behind a role.
#pragma once

#include <optional>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace gm::Role {
class RoleBase;
}

namespace gm::Plugin {

struct GhostConf {
    std::optional<double> interval{};  ///< Seconds between two afterimages; required.
    std::optional<double> duration{};  ///< Seconds that each lives; required.
    double opacityStart = 255;
    double opacityEnd = 0;
    double scale = 1;  ///< Of the effects' copies.
    std::optional<pf::Color> color3{};
    bool effect = false;  ///< Copies the role's effects too.
    int zorder = 10;
};

/// The trail ends with this object or with the role. Afterimages already made live out their time.
class Ghost : public fw::Scope {
public:
    /// False, with a console line, when a required value is missing.
    static bool checkConf(const GhostConf& conf);

    /// The afterimages go into `overlayContainer(parent)`.
    Ghost(const Role::RoleBase& role, const GhostConf& conf, pf::Node* parent = nullptr);

    void finalize() { endScope(); }
};

}  // namespace gm::Plugin
