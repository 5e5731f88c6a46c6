/*
 * Holds a shared pointer to the node across the removal, so it outlives leaving its old parent.
 */
#include "platform/nodes/reparent.h"

namespace pf {

void reparent(Node& node, Node& parent) {
    reparent(node, parent, node.zOrder());
}

void reparent(Node& node, Node& parent, int zOrder) {
    const NodePtr kept = node.shared_from_this();
    node.removeFromParent(Cleanup::KeepActions);
    parent.addChild(kept, zOrder);
}

}  // namespace pf
