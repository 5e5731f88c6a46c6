// Which rows of a large picture need drawing, and which need no blending: a map's layer is clear above its skyline and
// opaque below it, and a software driver pays for every pixel that it fills and blends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {

/// Rows of a picture, counted from its top.
struct RowCoverage {
    int height = 0;
    int shownFrom = 0;   ///< Rows before this one are clear.
    int shownTo = 0;     ///< Rows from this one on are clear.
    int opaqueFrom = 0;  ///< The longest run of rows that are opaque all across, if any.
    int opaqueTo = 0;

    bool isOpaque() const { return opaqueFrom == 0 && opaqueTo == height; }
};

/// Reads the alpha of RGBA pixels, top row first.
RowCoverage coverageOfRows(std::span<const std::uint8_t> rgba, int width, int height);

/// A part of an upright quad, from one height of the screen to another, in design points.
struct Band {
    double from;
    double to;
    bool opaque;  ///< Every pixel of it is drawn from opaque texels only.
};

/// The parts of an upright quad of such a picture that draw anything, the opaque one apart, with a margin that keeps
/// every pixel whose linear sample reaches a shown texel. Empty when the quad draws nothing; none when it is best drawn
/// whole, as it is. `uv` is in fractions of the picture, `corners` go round the quad from its lower left.
std::optional<std::vector<Band>> bandsOf(const RowCoverage& rows, const Rect& uv, const Vec2 (&corners)[4],
                                         double pixelsPerPoint);

}  // namespace pf
