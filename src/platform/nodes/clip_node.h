// A node whose children show only where a stencil draws, or only where it does not.
#pragma once

#include "platform/nodes/node.h"

namespace pf {

/// For a plain rectangle, `Node::setClipsChildren` is cheaper.
class ClipNode : public Node {
public:
    explicit ClipNode(NodePtr stencil = nullptr, bool inverted = false);

    /// The stencil is any node, placed in this node's space. It is not seen, but it runs actions.
    void setStencil(NodePtr stencil);
    const NodePtr& stencil() const { return _stencil; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }
    /// Only stencil pixels whose alpha (0 to 1) is above this count. Without one, whole rectangles count.
    void setAlphaThreshold(double threshold) { _alphaThreshold = threshold; }

protected:
    NodePtr cloneSelf() const override;
    void drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState) override;

private:
    NodePtr _stencil;
    bool _inverted;
    double _alphaThreshold = -1;
};

}  // namespace pf
