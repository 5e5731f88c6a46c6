// One afterimage: a frozen copy of a role that fades and removes itself.
#pragma once

#include "scene/plugin/ghost.h"
#include "scene/role/role_base.h"

namespace pf {
class Skeleton;
}

namespace gm::Role {

class RoleGhost : public RoleBase {
public:
    /// Leaves an afterimage of the role in `overlayContainer(parent)`; nobody needs to hold it.
    static void leave(const RoleBase& role, const Plugin::GhostConf& conf, pf::Node* parent = nullptr);

private:
    void onFinalize() override;
    void addCopy(const Plugin::Armature& source, const Plugin::GhostConf& conf, pf::Vec2 place, pf::Vec2 scale);

    std::vector<std::shared_ptr<pf::Skeleton>> _copies;
};

}  // namespace gm::Role
