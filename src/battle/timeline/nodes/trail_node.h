// The base of the nodes whose role may leave afterimages for as long as the node runs.
#pragma once

#include "battle/timeline/nodes/node_base.h"
#include "scene/plugin/ghost.h"

namespace gm::ActionNode {

class TrailNode : public TargetNode {
protected:
    using Trail = std::optional<Plugin::GhostConf>;

    TrailNode(const char* name, std::string target, const Trail& trail) : TargetNode(name, std::move(target)) {
        check(!trail || Plugin::Ghost::checkConf(*trail), "ghost");
    }

    /// The action's afterimages too go where the play's figures stand: elsewhere those of a story or a showcase would
    /// fall on the hidden battle layer.
    void startTrail(const Role::RoleBase& role, const Trail& trail) {
        if (trail) _plugGhost.emplace(role, *trail, handle().parent.lock().get());
    }

    void onFinalize() override { _plugGhost.reset(); }

private:
    std::optional<Plugin::Ghost> _plugGhost;
};

}  // namespace gm::ActionNode
