// A 2D affine transform.
#pragma once

#include <optional>

#include "platform/geometry/geometry.h"

namespace pf {

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Skews, scales, turns clockwise and then moves. Angles are in degrees.
    static Transform of(Vec2 position, double rotation = 0, Vec2 scale = {1, 1}, Vec2 skew = {});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;

    /// `inner` first, then this one: `parent * child`.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// Nothing when the transform flattens the plane (a scale of 0).
    std::optional<Transform> inverse() const;
    constexpr bool isUpright() const { return b == 0 && c == 0; }
};

}  // namespace pf
