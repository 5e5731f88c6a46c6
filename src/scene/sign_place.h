// Where a sign that stands over the map, such as the arrow that leads back to an out-of-view player, lies clear of
// what a player must read there.
#pragma once

#include <vector>

#include "platform/geometry/geometry.h"

namespace gm {

/// The left edge nearest `sign.x` at which `sign` keeps `gap` from every box of `kept` that meets its height, within
/// `low` to `high`; `sign.x` itself when it is clear or when no edge within those bounds is.
double clearLeftEdge(const pf::Rect& sign, const std::vector<pf::Rect>& kept, double low, double high, double gap);

}  // namespace gm
