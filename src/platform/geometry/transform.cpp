/*
 * Composes, applies and inverts affine transforms in a plane whose y axis points up, so that a
 * positive angle turns clockwise.
 */
#include "platform/geometry/transform.h"

#include <cmath>
#include <numbers>

namespace pf {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

}  // namespace

Transform Transform::of(Vec2 position, double rotation, Vec2 scale, Vec2 skew) {
    Transform result{scale.x, 0, 0, scale.y, position.x, position.y};
    if (rotation != 0) {
        const double cos = std::cos(rotation * RADIANS_PER_DEGREE);
        const double sin = std::sin(rotation * RADIANS_PER_DEGREE);
        result = {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
    }
    if (skew.x == 0 && skew.y == 0) return result;
    return result * Transform{1, std::tan(skew.y * RADIANS_PER_DEGREE), std::tan(skew.x * RADIANS_PER_DEGREE), 1};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values add up the reach of both sides, whatever their direction: a 4 by 2 rectangle
    // turned by 90 degrees gets a box about 2 wide and 4 high.
    const Size extent(std::abs(a * rect.width) + std::abs(c * rect.height),
                      std::abs(b * rect.width) + std::abs(d * rect.height));
    return {apply(rect.center()) - extent.center(), extent};
}

std::optional<Transform> Transform::inverse() const {
    const double det = a * d - b * c;
    // Only an exact 0 counts as flat; the divisions below need it excluded.
    if (det == 0) return std::nullopt;
    return Transform{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace pf
