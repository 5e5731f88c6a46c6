/*
 * Measures vectors and combines rectangles by their edges.
 */
#include "platform/geometry/geometry.h"

#include <algorithm>
#include <cmath>

namespace pf {

double Vec2::length() const {
    return std::hypot(x, y);
}

Vec2 Vec2::normalized() const {
    const double size = length();
    // A zero vector is returned as zero, since dividing by its length would give NaN.
    return size > 0 ? *this / size : Vec2();
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double bottom = std::max(y, other.y);
    // A gap between the two would make the extent negative, so it is held at 0.
    return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(top(), other.top()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    // An empty rectangle still counts by its corner, and can stretch the result.
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

}  // namespace pf
