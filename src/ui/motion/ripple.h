// Plays a water ripple over one node.
#pragma once

#include <optional>

#include "platform/nodes/node.h"

namespace fw::FightActionDemo {

struct RippleOptions {
    double duration = 2;
    std::optional<double> radius{};  ///< The target's width without one.
    int waves = 8;
    int zOrder = 0;
};

/// The target moves to the layer meanwhile, and then goes back to its parent as the last child.
void runRipple3DAction(const pf::NodePtr& target, const pf::NodePtr& layer, const RippleOptions& options = {});

}  // namespace fw::FightActionDemo
