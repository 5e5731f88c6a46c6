/*
 * Tests the two positions flush with each kept box's gap, left and right of it, and takes the
 * clear one within bounds that moves the sign least.
 */
#include "scene/sign_place.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gm {
namespace {

/// Touching edges leave a box clear.
bool overlaps(const pf::Rect& one, const pf::Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
}

// The gap widens the sign sideways only; a box above or below may touch it.
bool isClear(const pf::Rect& sign, const std::vector<pf::Rect>& kept, double gap) {
    const pf::Rect around(sign.x - gap, sign.y, sign.width + 2 * gap, sign.height);
    return std::ranges::none_of(kept, [&](const pf::Rect& box) { return overlaps(around, box); });
}

}  // namespace

double clearLeftEdge(const pf::Rect& sign, const std::vector<pf::Rect>& kept, double low, double high, double gap) {
    if (isClear(sign, kept, gap)) return sign.x;
    std::optional<double> best;
    for (const pf::Rect& box : kept) {
        // A sign 100 wide at 50, gap 10, against a box from 120 to 200 tries 10 and 210, and takes
        // 10.
        for (const double edge : {box.x - gap - sign.width, box.right() + gap}) {
            pf::Rect moved = sign;
            moved.x = edge;
            if (edge < low || edge > high || !isClear(moved, kept, gap)) continue;
            if (!best || std::abs(edge - sign.x) < std::abs(*best - sign.x)) best = edge;
        }
    }
    return best.value_or(sign.x);
}

}  // namespace gm
