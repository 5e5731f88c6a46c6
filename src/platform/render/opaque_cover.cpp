/*
 * Gathers the areas that opaque draws will fill, and answers how much of another draw those areas
 * leave to be seen. `add` fills a capped list of strips and the queries only read it, so an answer
 * counts just what was added before. `uncovered` and `covers` share `cut`, which trims a rectangle
 * from below or above, while `hides` and `seenAround` weigh the strips one by one.
 */
#include "platform/render/opaque_cover.h"

#include <algorithm>
#include <cmath>

namespace pf {

void OpaqueCover::add(const Rect& area) {
    if (area.isEmpty() || _strips.size() >= MOST_STRIPS) return;
    // Only strips from before this call are paired with `area`, earlier joins among them, so a
    // third strip can widen a join of two. Strips of x 0 to 50, y 0 to 100 and x 50 to 100, y 20
    // to 80 add one of x 0 to 100, y 20 to 80.
    const std::size_t before = _strips.size();
    _strips.push_back(area);
    // Side by side, two strips also cover the heights that both cover, across both.
    for (std::size_t each = 0; each < before && _strips.size() < MOST_STRIPS; ++each) {
        const Rect& strip = _strips[each];
        const double bottom = std::max(strip.y, area.y);
        const double top = std::min(strip.top(), area.top());
        if (top > bottom && strip.x <= area.right() && area.x <= strip.right()) {
            const double left = std::min(strip.x, area.x);
            _strips.push_back({left, bottom, std::max(strip.right(), area.right()) - left, top - bottom});
        }
    }
}

Rect OpaqueCover::uncovered(Rect drawn, double pixel) const {
    return cut(drawn, _strips, pixel);
}

bool OpaqueCover::covers(const Rect& area, double pixel) const {
    std::vector<Rect> strips = _strips;
    // `cut` stops a pixel short of a strip's edge, so a strip that reaches an edge of the area is
    // first made to pass it by exactly that pixel. One wholly below or above the area ends up too
    // low for `cut` to use.
    for (Rect& strip : strips) {
        const double bottom = strip.y <= area.y ? area.y - pixel : strip.y;
        const double top = strip.top() >= area.top() ? area.top() + pixel : strip.top();
        strip = {strip.x, bottom, strip.width, top - bottom};
    }
    // A strip cuts only from below or above, so each pass may let another cut further.
    for (Rect left = area;;) {
        // With a pixel of 1 and an area from 0 to 100, strips 30 to 70, 0 to 40 and 60 to 100, in
        // that order, leave 39 to 61 after one pass; in the second, the first strip takes the
        // rest.
        const Rect next = cut(left, strips, pixel);
        if (next.isEmpty()) return true;
        if (next == left) return false;
        left = next;
    }
}

bool OpaqueCover::hides(const Rect& area, double pixel) const {
    return std::ranges::any_of(_strips, [&](const Rect& strip) {
        return strip.x <= area.x - pixel && strip.right() >= area.right() + pixel && strip.y <= area.y - pixel &&
               strip.top() >= area.top() + pixel;
    });
}

std::optional<std::vector<Rect>> OpaqueCover::seenAround(const Rect& drawn, const Rect& area, double pixel,
                                                         double leastArea, double leastStrip) const {
    // Whole pixels inside the strip, so that a scissor's rounding of an edge that two parts share falls alike.
    const auto up = [&](double value) { return std::ceil(value / pixel) * pixel; };
    const auto down = [&](double value) { return std::floor(value / pixel) * pixel; };
    Rect hidden;
    for (const Rect& strip : _strips) {
        if (strip.width * strip.height < leastStrip) continue;
        const Rect covered = strip.intersection(drawn);
        // Edges round inwards: with a pixel of 0.5, a strip from 10.2 to 90.2 hides at most 11 to
        // 89.5.
        const double left = up(std::max(covered.x, strip.x + pixel));
        const double bottom = up(std::max(covered.y, strip.y + pixel));
        const double right = down(std::min(covered.right(), strip.right() - pixel));
        const double top = down(std::min(covered.top(), strip.top() - pixel));
        if (right <= left || top <= bottom || (right - left) * (top - bottom) <= hidden.width * hidden.height) continue;
        hidden = {left, bottom, right - left, top - bottom};
    }
    if (hidden.isEmpty() || hidden.width * hidden.height < leastArea) return std::nullopt;
    std::vector<Rect> parts;
    const auto keep = [&](const Rect& part) {
        if (part.width > 0 && part.height > 0) parts.push_back(part);
    };
    // The lower and upper parts take the full width, the side parts only the height between, so
    // none overlap.
    keep({area.x, area.y, area.width, hidden.y - area.y});
    keep({area.x, hidden.top(), area.width, area.top() - hidden.top()});
    keep({area.x, hidden.y, hidden.x - area.x, hidden.height});
    keep({hidden.right(), hidden.y, area.right() - hidden.right(), hidden.height});
    return parts;
}

Rect OpaqueCover::cut(Rect drawn, const std::vector<Rect>& strips, double pixel) {
    for (const Rect& strip : strips) {
        const double bottom = strip.y + pixel;
        const double top = strip.top() - pixel;
        if (strip.x > drawn.x || strip.right() < drawn.right() || bottom >= top) continue;
        // With a pixel of 1, a strip over 0 to 60 leaves 59 to 100 of a draw over 0 to 100. One
        // that ends inside the draw both ways cuts nothing, as two pieces would remain.
        if (strip.y <= drawn.y && top > drawn.y) {
            drawn = {drawn.x, top, drawn.width, std::max(0.0, drawn.top() - top)};
        } else if (bottom < drawn.top() && strip.top() >= drawn.top()) {
            drawn.height = std::max(0.0, bottom - drawn.y);
        }
    }
    return drawn;
}

}  // namespace pf
