// The walk of a floor's waves: one point a frame, from beyond the right edge to the three stands and on off the bottom.
#pragma once

#include <vector>

#include "ui/motion/curve_move.h"

namespace gm::SoulTempleMovePath {

/// Where each wave stops, by wave: the first walks furthest.
inline const std::vector<int> STOPS{50, 47, 39};

/// Drawn once from a few straight stretches, in the moving layer's coordinates.
const std::vector<Util::UICurveMove::PathPoint>& PATH();

}  // namespace gm::SoulTempleMovePath
