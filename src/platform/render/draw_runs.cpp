#include "platform/render/draw_runs.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

namespace pf {
namespace {

/// A call of this many quads or fewer, such as a screen's backdrop or a tile of a map, of which a later opaque panel
/// of at least a quarter of the screen hides a sixteenth of the screen or more, is drawn in the parts around the
/// panel, a call each: where its quads are drawn whole, a software driver fills every hidden pixel too. Each part draws
/// the same quads within a scissor of its own, so the pixels it draws are the same.
constexpr size_t MOST_QUADS_DRAWN_IN_PARTS = 4;
constexpr double LEAST_PANEL_DRAWN_AROUND = DESIGN_SIZE.width * DESIGN_SIZE.height / 4;
constexpr double LEAST_AREA_LEFT_UNDRAWN = DESIGN_SIZE.width * DESIGN_SIZE.height / 16;

bool isUpright(const Vertex* corner) {
    const auto& [p, q, r, s] = std::tie(corner[0], corner[1], corner[2], corner[3]);
    return p.y == q.y && s.y == r.y && p.x == s.x && q.x == r.x;
}

Rect boxOfQuad(const Vertex* corner) {
    const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x, corner[3].x});
    const auto [bottom, top] = std::minmax({corner[0].y, corner[1].y, corner[2].y, corner[3].y});
    const double x = left, y = bottom;
    return {x, y, right - x, top - y};
}

/// Whether the quad is an upright rectangle filled with one colour: cut along whole pixels into rectangles, it fills
/// each pixel that it filled once and with the same colour, as its texture coordinates are not read.
bool isPlainRectangle(const Vertex* corner) {
    const auto sameColour = [&](const Vertex& other) {
        return std::memcmp(&corner[0].color, &other.color, sizeof(Color)) == 0;
    };
    return corner[0].effects.plain == 1 && isUpright(corner) && sameColour(corner[1]) && sameColour(corner[2]) &&
           sameColour(corner[3]);
}

}  // namespace

bool DrawRun::fillsItsBox() const {
    return vertices.size() == 4 && isUpright(vertices.data());
}

bool DrawRun::overlaps(const Rect& box) const {
    if (!bounds.intersects(box)) return false;
    if (boxes.size() * 4 < vertices.size()) return true;
    return std::ranges::any_of(boxes, [&](const Rect& each) { return each.intersects(box); });
}

void DrawRun::add(const Rect& box) {
    bounds = vertices.empty() ? box : bounds.united(box);
    if (boxes.size() < BOXES_KEPT && boxes.size() * 4 == vertices.size()) boxes.push_back(box);
}

bool DrawRunCover::cut(std::span<DrawRun> runs, const Rect& clip, double pixel) {
    OpaqueCover cover;
    for (size_t each = runs.size(); each-- > 0;) {
        DrawRun& run = runs[each];
        const Rect area = run.mode.within.value_or(clip).intersection(clip);
        const Rect drawn = run.bounds.intersection(area);
        const Rect seen = cover.uncovered(drawn, pixel);
        if (seen != drawn) run.mode.within = seen;
        if (run.vertices.size() <= 4 * MOST_QUADS_DRAWN_IN_PARTS) drawInParts(run, cover, seen, area, pixel);
        const bool fillsItsBox = run.mode.opaque && run.fillsItsBox();
        coverWithQuadsOf(run, cover, area, pixel);
        if (fillsItsBox) cover.add(drawn);
    }
    return cover.covers({{}, DESIGN_SIZE}, pixel);
}

void DrawRunCover::drawInParts(DrawRun& run, const OpaqueCover& cover, const Rect& seen, const Rect& area,
                               double pixel) {
    const Rect region = run.mode.within.value_or(area);
    auto parts = cover.seenAround(seen, region, pixel, LEAST_AREA_LEFT_UNDRAWN, LEAST_PANEL_DRAWN_AROUND);
    if (!parts) return;
    if (parts->empty()) run.mode.within = Rect();
    run.parts = std::move(*parts);
}

void DrawRunCover::coverWithQuadsOf(DrawRun& run, OpaqueCover& cover, const Rect& area, double pixel) {
    std::vector<Vertex>& vertices = run.vertices;
    _hiddenQuads.assign(vertices.size() / 4, false);
    _cutQuads.clear();
    bool anyHidden = false;
    auto hiding = run.hiding.rbegin();
    for (size_t quad = vertices.size() / 4; quad-- > 0;) {
        if (!cover.isEmpty()) {
            const Vertex* corner = &vertices[quad * 4];
            const Rect whole = boxOfQuad(corner);
            const Rect box = whole.intersection(area);
            _hiddenQuads[quad] = !box.isEmpty() && cover.hides(box, pixel);
            anyHidden = anyHidden || _hiddenQuads[quad];
            // A run drawn in parts around a panel already leaves out what it hides.
            if (!_hiddenQuads[quad] && run.parts.empty() && isPlainRectangle(corner)) {
                if (auto parts = cover.seenAround(box, whole, pixel, LEAST_HIDING_AREA)) {
                    _cutQuads.push_back({quad, std::move(*parts)});
                }
            }
        }
        if (hiding != run.hiding.rend() && hiding->quad == quad) cover.add((hiding++)->box.intersection(area));
    }
    if (!_cutQuads.empty()) return drawAround(vertices);
    if (!anyHidden) return;
    size_t kept = 0;
    for (size_t quad = 0; quad < _hiddenQuads.size(); ++quad) {
        if (_hiddenQuads[quad]) continue;
        if (kept != quad * 4) std::copy_n(vertices.begin() + quad * 4, 4, vertices.begin() + kept);
        kept += 4;
    }
    vertices.resize(kept);
}

void DrawRunCover::drawAround(std::vector<Vertex>& vertices) {
    _cutVertices.clear();
    auto cut = _cutQuads.rbegin();
    for (size_t quad = 0; quad < _hiddenQuads.size(); ++quad) {
        const Vertex* corner = &vertices[quad * 4];
        if (_hiddenQuads[quad]) continue;
        if (cut == _cutQuads.rend() || cut->quad != quad) {
            _cutVertices.insert(_cutVertices.end(), corner, corner + 4);
            continue;
        }
        for (const Rect& part : (cut++)->parts) {
            for (const Vec2 point : {part.origin(), Vec2(part.right(), part.y), Vec2(part.right(), part.top()),
                                     Vec2(part.x, part.top())}) {
                Vertex vertex = corner[0];
                vertex.x = static_cast<float>(point.x);
                vertex.y = static_cast<float>(point.y);
                _cutVertices.push_back(vertex);
            }
        }
    }
    std::swap(vertices, _cutVertices);
}

}  // namespace pf
