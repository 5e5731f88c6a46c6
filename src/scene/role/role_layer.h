// The layer that holds a scene's roles, and draws their names and bars over every figure.
#pragma once

#include "platform/nodes/node.h"

namespace gm::Role {

/// The container of one role. Its children from `RoleLayer::OVER_FIGURES` up (name, bars, pop-ups, bubble) stand
/// over the figures of the roles in front of it.
class RoleNode : public pf::Node {};

/// Draws each run of roles that follow each other in the layer's order in three passes: the shadows of a crowd on the
/// ground under every figure of the run, in one piece of a call that samples no picture, then their figures and then
/// what they show over the figures, so that a unit's name under its feet is not hidden by the figure of a unit that
/// stands in front of it. Whatever else lies between them (an effect, a picture that covers the field) keeps its place.
/// A crowd's figures are sampled nearest (`Renderer::setDrawingACrowd`): at the size a town shows them the eye sees
/// them as they were, and a linear sample's four texels were most of what a crowd cost.
class RoleLayer : public pf::Node {
public:
    static constexpr int OVER_FIGURES = 101;
    /// The fewest roles of a run that is drawn as a crowd. A few draw their shadows in their place, from their
    /// picture, since the frame cache draws every box again in a piece more for them, and in a town at rest that cost
    /// more than their samples.
    static constexpr std::size_t LEAST_ROLES_OF_A_CROWD = 24;

    void drawTree(pf::Renderer& renderer, const pf::DrawState& state, const pf::DrawState& childState) override;
};

}  // namespace gm::Role
