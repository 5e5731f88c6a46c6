// A node that distorts its children as rings spreading on water.
#pragma once

#include "platform/actions/actions.h"
#include "platform/nodes/node.h"

namespace pf {

struct Ripple {
    Vec2 center;  ///< In the node's space.
    double radius = 0;
    int waves = 8;
    double amplitude = 8;  ///< Points.
    int tiles = 50;        ///< Across the screen; more make it smoother.
};

class RippleNode : public Node {
public:
    /// An action, to be run on this node, that plays the ripple and leaves the children undistorted.
    Action ripple(double seconds, const Ripple& shape);

protected:
    void drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState) override;

private:
    Ripple _shape;
    double _progress = 1;
};

}  // namespace pf
