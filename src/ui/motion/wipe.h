// Uncovers a node from left to right.
#pragma once

#include <functional>

#include "platform/nodes/node.h"

namespace gm::Util {

/// Puts the node, which has no parent, under a mask that moves `distance` to the right. Returns the clipping node, to
/// be added where the node would have gone.
pf::NodePtr wipeIn(const pf::NodePtr& node, double seconds, double distance, std::function<void()> onEnd = {});

}  // namespace gm::Util
