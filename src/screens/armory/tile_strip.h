// The strip of 300-point tiles that the summoning and alliance tabs scroll with their previous and next buttons.
#pragma once

#include <optional>

namespace pf {
class ScrollView;
}

namespace gm::Armory {

inline constexpr double TILE_WIDTH = 300;

/// Scrolls by one tile back (step -1) or on (step 1), snapping to a tile's edge. A strip that fits does not move.
void scrollTileStrip(pf::ScrollView& strip, int step);
/// Scrolls to the percent, kept within 0 and 100, in 0.1 seconds.
void scrollTileStripTo(pf::ScrollView& strip, double percent);

}  // namespace gm::Armory
