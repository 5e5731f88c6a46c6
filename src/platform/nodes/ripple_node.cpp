/*
 * The action only stores shape and progress; drawing reads them and warps the whole subtree while
 * progress is below 1.
 */
#include "platform/nodes/ripple_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/renderer.h"

namespace pf {

Action RippleNode::ripple(double seconds, const Ripple& shape) {
    return animate(seconds, [this, shape](double progress) {
        _shape = shape;
        _progress = progress;
    });
}

void RippleNode::drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState) {
    if (_progress >= 1) return Node::drawTree(renderer, state, childState);

    constexpr double RADIANS_PER_POINT = 0.1;
    const Vec2 center = childState.transform.apply(_shape.center);
    const double phase = 2 * std::numbers::pi * _shape.waves * _progress;
    const auto warp = [&](Vec2 point) {
        const double depth = _shape.radius - point.distanceTo(center);
        // Points on or beyond the rim stay put; a zero radius also ends here, before the division.
        if (depth <= 0) return point;
        const double strength = _shape.amplitude * std::pow(depth / _shape.radius, 2);
        // With radius 100 and amplitude 8, a point at depth 50 moves by at most 8 * 0.25 = 2
        // points.
        return point + (point - center).normalized() * (strength * std::sin(phase + depth * RADIANS_PER_POINT));
    };
    renderer.drawWarped(warp, DESIGN_SIZE.height / std::max(1, _shape.tiles),
                        [&] { Node::drawTree(renderer, state, childState); });
}

}  // namespace pf
