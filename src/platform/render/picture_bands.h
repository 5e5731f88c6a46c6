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

/// Which square blocks of a picture's texels are opaque all through: a quad that shows only those hides what lies
/// under it, which then need not be drawn.
class OpaqueBlocks {
public:
    /// Texels a side.
    static constexpr int SIDE = 4;

    OpaqueBlocks() = default;
    /// Reads the alpha of RGBA pixels, top row first, each row `stride` pixels after the one before.
    OpaqueBlocks(std::span<const std::uint8_t> rgba, int width, int height, int stride);

    /// Whether every texel that a sample within `uv` may read is opaque, linear samples reading a texel beyond it on
    /// each side; `uv` is in fractions of the picture, counted from its top left, and may run either way.
    bool showsOpaque(const Rect& uv) const;

private:
    int _columns = 0;
    int _rows = 0;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint64_t> _opaque;  ///< A bit a block, row after row.

    bool isOpaque(int column, int row) const;
};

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
