// What later opaque draws of a frame cover, so that earlier draws need not fill it: the near layer of a map hides the
// lower part of the far one.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/geometry/geometry.h"

namespace pf {

/// Strips of the screen, in design points, that draws to come fill with opaque pixels, and what two side by side fill
/// across both.
class OpaqueCover {
public:
    /// Every pixel whose centre lies in `area` is given an opaque colour.
    void add(const Rect& area);
    /// What of `drawn` stays to be seen: cut from below or above by each strip as wide as it, a pixel short of the
    /// strip's edge, where rounding to whole pixels might fall either way.
    Rect uncovered(Rect drawn, double pixel) const;
    /// Whether every pixel of `area` is given an opaque colour, the strips being cut as `uncovered` cuts them except
    /// where they reach an edge of the area, beyond which there are no pixels to miss.
    bool covers(const Rect& area, double pixel) const;
    /// Whether a single strip holds `area` with a pixel to spare on every side, so that nothing drawn within it is
    /// seen.
    bool hides(const Rect& area, double pixel) const;
    /// What of `area` stays to be seen around the strip that covers most of `drawn`, which lies in it, a pixel inside
    /// the strip's edges and on whole pixels: up to four rectangles, below, above, left and right of it, whose edges
    /// are those of `area` or whole pixels, so that drawn each within its own scissor they fill once each pixel of
    /// `area` that the strip leaves, and round the edges of `area` as its own scissor does. None where the strip covers
    /// less than `leastArea` of `drawn`. Only strips of at least `leastStrip` count.
    std::optional<std::vector<Rect>> seenAround(const Rect& drawn, const Rect& area, double pixel, double leastArea,
                                                double leastStrip = 0) const;
    bool isEmpty() const { return _strips.empty(); }

private:
    /// Cuts `drawn` by each of `strips` in turn, as `uncovered` says.
    static Rect cut(Rect drawn, const std::vector<Rect>& strips, double pixel);

    /// A frame's few opaque layers make a few strips; beyond, more are not worth the search.
    static constexpr std::size_t MOST_STRIPS = 16;

    std::vector<Rect> _strips;
};

}  // namespace pf
