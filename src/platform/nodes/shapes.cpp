/*
 * Cuts shapes into four-cornered quads as they are added, and tints each with the node's colour
 * when drawn.
 */
#include "platform/nodes/shapes.h"

#include <cmath>
#include <numbers>

#include "platform/render/renderer.h"

namespace pf {

void Shapes::addDisc(Vec2 center, double radius, Color color) {
    const int corners = radius < 8 ? 12 : 48;
    const auto rim = [&](int corner) {
        const double angle = 2 * std::numbers::pi * (corner % corners) / corners;
        return center + Vec2(std::cos(angle), std::sin(angle)) * radius;
    };
    // A quad takes the centre and three rim points, so the corner count must be even: 12 corners
    // make 6 quads, and the modulo closes the last on the first point.
    for (int i = 0; i < corners; i += 2) _quads.push_back({{center, rim(i), rim(i + 1), rim(i + 2)}, color});
}

void Shapes::addLine(Vec2 from, Vec2 to, double width, Color color) {
    const Vec2 along = (to - from).normalized();
    // Half the width goes to each side of the line.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    _quads.push_back({{from - side, to - side, to + side, from + side}, color});
}

void Shapes::addRect(const Rect& rect, Color color) {
    _quads.push_back(
        {{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, color});
}

void Shapes::draw(Renderer& renderer, const DrawState& state) {
    DrawState tinted = state;
    for (const Quad& quad : _quads) {
        tinted.color = state.color * quad.color;
        renderer.fillQuad(quad.corners, tinted);
    }
}

}  // namespace pf
