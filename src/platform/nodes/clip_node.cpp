/*
 * Draws its children through a mask made by the stencil. The stencil is held as a part, so it
 * enters and leaves the scene with the node, while the overridden `drawTree` keeps it out of the
 * visible drawing.
 */
#include "platform/nodes/clip_node.h"

#include "platform/render/renderer.h"

namespace pf {

ClipNode::ClipNode(NodePtr stencil, bool inverted) : _inverted(inverted) {
    setStencil(std::move(stencil));
}

void ClipNode::setStencil(NodePtr stencil) {
    if (_stencil) _stencil->removeFromParent();
    _stencil = std::move(stencil);
    if (_stencil) addPart(_stencil);
}

NodePtr ClipNode::cloneSelf() const {
    auto copy = std::make_shared<ClipNode>(*this);
    // Cleared before `setStencil`, which would otherwise take the original's stencil off its
    // parent.
    copy->_stencil = nullptr;
    if (_stencil) copy->setStencil(_stencil->clone());
    return copy;
}

void ClipNode::drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState) {
    const auto drawMask = [&] {
        if (_stencil) _stencil->visit(renderer, {.transform = state.transform});
    };
    renderer.drawMasked(drawMask, _alphaThreshold, _inverted, [&] {
        for (const NodePtr& node : children()) node->visit(renderer, childState);
    });
}

}  // namespace pf
