#include "platform/render/frame_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <utility>

namespace pf {
namespace {

bool samePipeline(const Pipeline& a, const Pipeline& b) {
    return a.clip == b.clip && a.blends == b.blends && a.stencil == b.stencil && a.stencilLevel == b.stencilLevel &&
           a.alphaThreshold == b.alphaThreshold;
}

bool sameMode(const DrawMode& a, const DrawMode& b) {
    return a.withEffects == b.withEffects && a.nearest == b.nearest && a.opaque == b.opaque && a.within == b.within;
}

bool overlap(const Rect& one, const Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
}

/// Whether two calls' boxes share any area: if not, the order in which they are drawn changes no pixel.
bool overlap(const DrawCall& a, const DrawCall& b) {
    return overlap(a.box(), b.box());
}

bool overlapsAny(const Rect& box, std::span<const Rect> boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const Rect& each) { return overlap(box, each); });
}

/// Whether any of the call's quads lies partly in one of the boxes.
bool overlap(const DrawCall& call, std::span<const Rect> boxes) {
    if (!overlapsAny(call.box(), boxes)) return false;
    const std::vector<Rect> quads = call.quadBoxes();
    return std::any_of(quads.begin(), quads.end(), [&](const Rect& quad) { return overlapsAny(quad, boxes); });
}

Rect clipOf(const DrawCall& call) {
    return call.mode.within ? call.pipeline.clip.intersection(*call.mode.within) : call.pipeline.clip;
}

/// The box of the quad that begins at that vertex, within the clip.
Rect quadBox(const DrawCall& call, std::size_t first, const Rect& clip) {
    const Vertex* quad = &call.vertices[first];
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return Rect{left, bottom, right - left, top - bottom}.intersection(clip);
}

Rect grown(const Rect& box, double by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

double areaOf(std::span<const DrawCall> calls) {
    double area = 0;
    for (const DrawCall& call : calls) area += call.area();
    return area;
}

double areaOf(std::span<const Rect> boxes) {
    double area = 0;
    for (const Rect& box : boxes) area += box.width * box.height;
    return area;
}

/// Whether two calls draw in the same states, whatever their pixels and quads.
bool sameStates(const DrawCall& a, const DrawCall& b) {
    return samePipeline(a.pipeline, b.pipeline) && sameMode(a.mode, b.mode);
}

/// Whether two calls draw with the same pixels and states, whatever their quads.
bool sameKind(const DrawCall& a, const DrawCall& b) {
    return a.version == b.version && sameStates(a, b);
}

/// The texels that each of a call's quads may sample, with the one beside each edge that a linear sample there reads.
std::vector<Rect> texelsSampled(const DrawCall& call) {
    const auto width = static_cast<float>(call.texture->width()), height = static_cast<float>(call.texture->height());
    std::vector<Rect> boxes;
    for (std::size_t first = 0; first + 4 <= call.vertices.size(); first += 4) {
        const auto quad = std::span(call.vertices).subspan(first, 4);
        const auto [left, right] = std::minmax({quad[0].u, quad[1].u, quad[2].u, quad[3].u});
        const auto [bottom, top] = std::minmax({quad[0].v, quad[1].v, quad[2].v, quad[3].v});
        const double x = std::floor(left * width) - 1, y = std::floor(bottom * height) - 1;
        boxes.push_back({x, y, std::ceil(right * width) + 1 - x, std::ceil(top * height) + 1 - y});
    }
    return boxes;
}

/// Whether a call kept from an earlier frame draws what `now` does: the same call, whose texture may have changed
/// since only where `now` samples none of it, as when a new picture goes to a free part of a page of the atlas.
bool keptAs(const DrawCall& kept, const DrawCall& now) {
    if (kept.version == now.version) return kept == now;
    if (!now.texture || kept.texture != now.texture || kept.version > now.version) return false;
    DrawCall same = kept;
    same.version = now.version;
    // Of `now` alone: the texture that `kept` names may have gone, and a new one taken its place.
    return same == now && now.texture->unchangedWithin(kept.version, now.version, texelsSampled(now));
}

/// Whether two runs of calls are alike, one for one, by that likeness.
bool allAlike(std::span<const DrawCall> a, std::span<const DrawCall> b,
              bool (*alike)(const DrawCall&, const DrawCall&)) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), alike);
}

/// Pairs the quads of two calls that are alike, in their order, and tells of each quad of either that has no pair,
/// until told to stop: runs alike are followed, and where they part, the nearest quads ahead that are alike again. The
/// search gives up after a few comparisons a quad, and what it has not reached has no pair.
class QuadPairs {
public:
    /// Told whether the quad is of the first call, and its first vertex; answers whether to go on.
    using Unpaired = std::function<bool(bool first, std::size_t vertex)>;

    QuadPairs(const DrawCall& first, const DrawCall& second, std::size_t ahead)
        : _first(first), _second(second), _ahead(ahead) {}

    /// Whether it went through both calls.
    bool pair(const Unpaired& unpaired) const {
        const std::size_t firstQuads = _first.vertices.size() / 4, secondQuads = _second.vertices.size() / 4;
        std::size_t budget = 16 * (firstQuads + secondQuads);
        std::size_t a = 0, b = 0;
        const auto skip = [&](std::size_t toA, std::size_t toB) {
            for (; a < toA; ++a) {
                if (!unpaired(true, 4 * a)) return false;
            }
            for (; b < toB; ++b) {
                if (!unpaired(false, 4 * b)) return false;
            }
            return true;
        };
        while (a < firstQuads && b < secondQuads) {
            if (alike(a, b)) {
                ++a, ++b;
                continue;
            }
            std::optional<std::pair<std::size_t, std::size_t>> next;
            for (std::size_t distance = 1; distance <= 2 * _ahead && !next && budget; ++distance) {
                for (std::size_t step = distance > _ahead ? distance - _ahead : 0;
                     step <= std::min(distance, _ahead) && budget; ++step, --budget) {
                    const std::size_t nextA = a + step, nextB = b + distance - step;
                    if (nextA < firstQuads && nextB < secondQuads && alike(nextA, nextB)) {
                        next = {nextA, nextB};
                        break;
                    }
                }
            }
            if (!next) break;
            if (!skip(next->first, next->second)) return false;
        }
        return skip(firstQuads, secondQuads);
    }

private:
    bool alike(std::size_t a, std::size_t b) const {
        return std::memcmp(&_first.vertices[4 * a], &_second.vertices[4 * b], 4 * sizeof(Vertex)) == 0;
    }

    const DrawCall& _first;
    const DrawCall& _second;
    std::size_t _ahead;
};

/// The call's quads that lie partly in the box, clipped to it.
std::optional<DrawCall> partWithin(const DrawCall& call, const Rect& box) {
    const Rect clip = clipOf(call);
    DrawCall part{.texture = call.texture, .version = call.version, .pipeline = call.pipeline, .mode = call.mode};
    for (std::size_t first = 0; first + 3 < call.vertices.size(); first += 4) {
        const Rect quad = quadBox(call, first, clip);
        if (quad.isEmpty() || !overlap(quad, box)) continue;
        part.vertices.insert(part.vertices.end(), call.vertices.begin() + static_cast<std::ptrdiff_t>(first),
                             call.vertices.begin() + static_cast<std::ptrdiff_t>(first + 4));
    }
    if (part.vertices.empty()) return std::nullopt;
    part.pipeline.clip = part.pipeline.clip.intersection(box);
    return part;
}

/// Parts of calls drawn one after another within one box, each run of them of the same kind joined into one call: the
/// same quads in the same order, so the same pixels, for one call of the driver's where the calls between them have
/// nothing in the box, as the HUD's calls have around a bar that parts them.
std::vector<DrawCall> joinedAlike(std::vector<DrawCall> parts) {
    std::vector<DrawCall> joined;
    for (DrawCall& part : parts) {
        DrawCall* last = joined.empty() ? nullptr : &joined.back();
        if (last && last->texture == part.texture && sameKind(*last, part) &&
            last->vertices.size() + part.vertices.size() <= QUADS_PER_DRAW * 4) {
            last->vertices.insert(last->vertices.end(), part.vertices.begin(), part.vertices.end());
        } else {
            joined.push_back(std::move(part));
        }
    }
    return joined;
}

/// Adds the parts of the box that lie outside the hole, up to four, which overlap neither it nor each other.
void addOutside(std::vector<Rect>& parts, const Rect& box, const Rect& hole) {
    if (!overlap(box, hole)) return parts.push_back(box);
    const double bottom = std::max(box.y, hole.y), top = std::min(box.top(), hole.top());
    if (hole.y > box.y) parts.push_back({box.x, box.y, box.width, hole.y - box.y});
    if (hole.top() < box.top()) parts.push_back({box.x, hole.top(), box.width, box.top() - hole.top()});
    if (hole.x > box.x) parts.push_back({box.x, bottom, hole.x - box.x, top - bottom});
    if (hole.right() < box.right()) parts.push_back({hole.right(), bottom, box.right() - hole.right(), top - bottom});
}

/// Adds the box, united with every box that it overlaps, so that no two overlap.
void addBox(std::vector<Rect>& boxes, Rect box) {
    for (auto other = boxes.begin(); other != boxes.end();) {
        if (!overlap(*other, box)) {
            ++other;
            continue;
        }
        box = box.united(*other);
        boxes.erase(other);
        other = boxes.begin();
    }
    boxes.push_back(box);
}

}  // namespace

bool DrawCall::operator==(const DrawCall& other) const {
    // The texture's own object says nothing that its version does not: a new one of the same name holds new pixels.
    return version == other.version && samePipeline(pipeline, other.pipeline) && sameMode(mode, other.mode) &&
           vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0;
}

bool DrawCall::keepable() const {
    return pipeline.stencil == Pipeline::Stencil::Test && pipeline.stencilLevel == 0 && pipeline.alphaThreshold < 0;
}

Rect DrawCall::box() const {
    const Rect clip = clipOf(*this);
    if (vertices.empty()) return {};
    float left = vertices.front().x, right = left, bottom = vertices.front().y, top = bottom;
    for (const Vertex& corner : vertices) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
    }
    return Rect{left, bottom, right - left, top - bottom}.intersection(clip);
}

std::vector<Rect> DrawCall::quadBoxes() const {
    const Rect clip = clipOf(*this);
    std::vector<Rect> boxes;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Rect box = quadBox(*this, quad, clip);
        if (!box.isEmpty()) boxes.push_back(box);
    }
    return boxes;
}

double DrawCall::area() const {
    double total = 0;
    for (const Rect& box : quadBoxes()) total += box.width * box.height;
    return total;
}

void FrameCache::begin(const Rect& viewport) {
    if (viewport.size() != _viewport.size()) forget();
    if (!(viewport == _viewport)) _written.boxes.reset();
    _viewport = viewport;
}

void FrameCache::draw(DrawCall call) {
    _recorded += call.vertices.size();
    if (_recording && call.keepable() && _current.size() < MOST_CALLS && _recorded <= MOST_VERTICES) {
        _current.push_back(call);
    } else {
        _recording = false;
    }
    if (!std::exchange(_begun, true)) {
        const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                        [&](const Entry& each) { return keptAs(each.calls.front(), call); });
        if (entry != _entries.end()) {
            _matching = &*entry;
            _matched = 0;
            _entryMatched = true;
        }
    }
    if (_shown) {
        // The calls after the entry's are held until they have all come: a picture above may stand for them together.
        if (call.keepable() && _shown->after.size() < MOST_CALLS_ABOVE) return _shown->after.push_back(std::move(call));
        finishShown();
        return drawInWindow(call);
    }
    if (!_matching) return drawInWindow(call);
    if (!call.keepable() || _held.size() >= MOST_CALLS) {
        // Masks are drawn in their order, and a frame that is long in coming to the picture's calls gives it up.
        _held.push_back({std::move(call), false});
        return release();
    }
    DrawCall& was = _matching->calls[_matched];
    const bool kept = keptAs(was, call);
    // The picture holds what the call draws with the texture as it is now.
    if (kept) was.version = call.version;
    _held.push_back({std::move(call), kept});
    if (kept && ++_matched == _matching->calls.size()) complete();
}

void FrameCache::complete() {
    Entry& entry = *std::exchange(_matching, nullptr);
    std::optional<Boxes> buriedBoxes = buried();
    if (!buriedBoxes) {
        drawHeld();
        return dropEntry(entry);
    }
    // Taken out first: keeping a picture changes a texture, which draws what is held.
    std::vector<Held> held = std::exchange(_held, {});
    entry.shown = _frame;
    if (entry.picture) {
        // Shown, and what is drawn over it, wait for the next call: the picture above, which covers the viewport,
        // may stand for it and for that call in part.
        _shown = Shown{&entry, std::move(held), std::move(*buriedBoxes)};
        return;
    }
    for (const DrawCall& call : entry.calls) drawInWindow(call);
    entry.picture = _window.keep(takeSpare());
    drawOver(held, *buriedBoxes);
}

void FrameCache::drawOver(const std::vector<Held>& held, const Boxes& redrawn) {
    for (const Rect& box : redrawn) {
        // Within each box everything held is drawn again, as the frame would have drawn it.
        clearInWindow(box);
        for (const Held& each : held) {
            if (const std::optional<DrawCall> part = partWithin(each.call, box)) drawInWindow(*part);
        }
    }
    for (const Held& each : held) {
        if (!each.kept && !overlap(each.call, redrawn)) drawInWindow(each.call);
    }
}

void FrameCache::finishShowing(const Shown& shown) {
    _window.show(shown.entry->picture.get());
    _written.boxes.reset();
    drawOver(shown.held, shown.redrawn);
}

void FrameCache::finishShown() {
    Shown shown = std::move(*_shown);
    _shown.reset();
    drawAfter(std::move(shown));
}

void FrameCache::drawAfter(Shown shown) {
    Entry& entry = *shown.entry;
    if (shown.after.empty()) {
        entry.after.clear();
        return finishShowing(shown);
    }
    // A picture above that stands for fewer calls than come, since one of them moved too much when it was kept, is kept
    // again for more of them once they have lain still for a while.
    const bool grows = entry.above && entry.still.size() < shown.after.size() &&
                       entry.aboveTaken + ABOVE_LEAST_FRAMES <= _frame && allAlike(shown.after, entry.after, sameKind);
    if ((grows && keepAbove(entry, shown, entry.still.size() + 1) && drawAbove(shown)) ||
        (entry.above && drawAbove(shown))) {
        entry.after = std::move(shown.after);
        return;
    }
    // The quads alike in the last two frames are likely to stay so, whatever the textures' pixels did between them:
    // the picture above is drawn with the pixels that they have now, as when a page took a new glyph for a label.
    const bool changed = !allAlike(shown.after, entry.after, sameKind);
    if (allAlike(shown.after, entry.after, sameStates) &&
        (!changed || entry.aboveTaken + ABOVE_LEAST_FRAMES <= _frame) && keepAbove(entry, shown) && drawAbove(shown)) {
        entry.after = std::move(shown.after);
        return;
    }
    finishShowing(shown);
    for (const DrawCall& call : shown.after) drawInWindow(call);
    entry.after = std::move(shown.after);
}

bool FrameCache::drawAbove(const Shown& shown) {
    Entry& entry = *shown.entry;
    const std::span<const DrawCall> calls =
        std::span(shown.after).first(std::min(shown.after.size(), entry.still.size()));
    if (!allAlike(calls, entry.still, sameKind)) return false;
    const std::optional<Moved> moved = movedBetween(shown.held, calls, entry.still);
    if (!moved || moved->paired.size() < calls.size()) return false;
    // Nor while the calls drawn whole over it outweigh it, as a crowd's figures do over their shadows.
    if (areaOf(entry.still) < areaOf(moved->boxes) + areaOf(std::span(shown.after).subspan(calls.size()))) return false;
    const auto under = [&](const Rect& box) {
        return std::any_of(shown.held.begin(), shown.held.end(),
                           [&](const Held& each) { return !each.kept && overlap(each.call, std::span(&box, 1)); });
    };
    Boxes covered;
    for (const Rect& box : moved->boxes) {
        if (under(box)) covered.push_back(box);
    }
    // Before the copies, since keeping a new floor draws.
    const bool floored = floorUnder(entry, shown.held, covered);
    // Every copy before any draw: a copy waits for the driver to finish what was drawn before it.
    showAbove(entry, moved->boxes);
    for (const Rect& box : moved->boxes) {
        if (!under(box)) {
            _window.showPart(entry.picture.get(), box);
        } else if (floored) {
            _window.showArea(entry.floor.get(), entry.floorArea, box);
        }
    }
    for (const Rect& box : moved->boxes) {
        std::vector<DrawCall> parts;
        const auto addPart = [&](const DrawCall& call) {
            if (std::optional<DrawCall> part = partWithin(call, box)) parts.push_back(std::move(*part));
        };
        if (under(box)) {
            // A call that the entry's picture does not stand for lies in it: all is drawn again over what lies under
            // that call, from its floor or from a clear box.
            if (!floored) clearInWindow(box);
            for (std::size_t each = floored ? entry.floorCalls : 0; each < shown.held.size(); ++each) {
                addPart(shown.held[each].call);
            }
        }
        for (const DrawCall& call : calls) addPart(call);
        for (const DrawCall& part : joinedAlike(std::move(parts))) drawInWindow(part);
    }
    for (const DrawCall& call : std::span(shown.after).subspan(calls.size())) drawInWindow(call);
    return true;
}

void FrameCache::showAbove(const Entry& entry, const Boxes& boxes) {
    if (!_window.keepsPixels() || _written.above != entry.aboveNumber || !_written.boxes) {
        _window.show(entry.above.get());
    } else {
        for (const Rect& written : *_written.boxes) {
            std::vector<Rect> parts{written};
            for (const Rect& hole : boxes) {
                std::vector<Rect> outside;
                for (const Rect& part : parts) addOutside(outside, part, hole);
                parts = std::move(outside);
            }
            for (const Rect& part : parts) _window.showPart(entry.above.get(), part);
        }
    }
    // Each of them is written whole.
    _written = {entry.aboveNumber, boxes};
}

bool FrameCache::notesWrites() const {
    return _written.boxes && _window.keepsPixels();
}

void FrameCache::noteWritten(const Rect& area) {
    if (!notesWrites()) return;
    Boxes& boxes = *_written.boxes;
    addBox(boxes, grown(area, 2 * DESIGN_SIZE.height / std::max(_viewport.height, 1.0)));
    if (boxes.size() > MOST_WRITTEN_BOXES || areaOf(boxes) > MOST_REDRAWN * DESIGN_SIZE.width * DESIGN_SIZE.height) {
        _written.boxes.reset();
    }
}

void FrameCache::drawInWindow(const DrawCall& call) {
    if (notesWrites()) noteWritten(call.box());
    _window.draw(call);
}

void FrameCache::clearInWindow(const Rect& area) {
    noteWritten(area);
    _window.clear(area);
}

void FrameCache::viewportWritten() {
    _written.boxes.reset();
}

bool FrameCache::floorUnder(Entry& entry, const std::vector<Held>& held, const Boxes& boxes) {
    const auto firstNotKept = std::find_if(held.begin(), held.end(), [](const Held& each) { return !each.kept; });
    const auto calls = static_cast<std::size_t>(firstNotKept - held.begin());
    if (boxes.empty() || calls == 0) return false;
    // A frame or two that draws the call after the picture's whole, as one does when the HUD's page takes a new glyph,
    // leaves the run as it is.
    if (entry.lastUnder + FLOOR_MOST_GAP < _frame) entry.underSince = _frame;
    entry.lastUnder = _frame;
    const Rect design{{}, DESIGN_SIZE};
    Rect reach = boxes.front();
    for (const Rect& box : boxes) reach = reach.united(box);
    reach = reach.intersection(design);
    const Rect& floor = entry.floorArea;
    if (entry.floor && entry.floorCalls == calls && floor.x <= reach.x && floor.y <= reach.y &&
        floor.right() >= reach.right() && floor.top() >= reach.top()) {
        return true;
    }
    // A call that glides across would otherwise keep a floor every frame, each dearer than drawing its boxes again; and
    // a window that cannot keep one is asked again only as rarely.
    if (entry.floorTaken && *entry.floorTaken + FLOOR_LEAST_FRAMES > _frame) return false;
    // Nor for what lies under the map's calls for a few frames only, such as a panel's closing: the copy waits for the
    // driver.
    if (_frame - entry.underSince < FLOOR_LEAST_FRAMES) return false;
    // Moved within the window rather than cut at its edges, so that the next one takes the same texture.
    const auto along = [](double from, double length, double reach, double room) {
        const double size = std::min(length + 2 * reach, room);
        return std::pair{std::clamp(from - reach, 0.0, room - size), size};
    };
    const auto [x, width] = along(reach.x, reach.width, FLOOR_REACH_ACROSS, design.width);
    const auto [y, height] = along(reach.y, reach.height, FLOOR_REACH_UP, design.height);
    const Rect area{x, y, width, height};
    std::shared_ptr<void> into = std::exchange(entry.floor, nullptr);
    if (into && !(entry.floorArea.size() == area.size())) into.reset();
    // As a box drawn again from a clear one draws it.
    clearInWindow(area);
    for (std::size_t each = 0; each < calls; ++each) {
        if (const std::optional<DrawCall> part = partWithin(held[each].call, area)) drawInWindow(*part);
    }
    entry.floor = _window.keepArea(std::move(into), area);
    entry.floorArea = area;
    entry.floorCalls = calls;
    entry.floorTaken = _frame;
    return entry.floor != nullptr;
}

bool FrameCache::keepAbove(Entry& entry, const Shown& shown, std::size_t least) {
    const std::optional<Moved> moved = movedBetween(shown.held, shown.after, entry.after);
    if (!moved || moved->paired.size() < least) return false;
    std::vector<DrawCall> still;
    double area = 0;
    for (std::size_t each = 0; each < moved->paired.size(); ++each) {
        const DrawCall& call = shown.after[each];
        DrawCall alike{.texture = call.texture, .version = call.version, .pipeline = call.pipeline, .mode = call.mode};
        for (std::size_t quad = 0; quad < moved->paired[each].size(); ++quad) {
            if (!moved->paired[each][quad]) continue;
            const auto first = call.vertices.begin() + static_cast<std::ptrdiff_t>(4 * quad);
            alike.vertices.insert(alike.vertices.end(), first, first + 4);
        }
        area += alike.area();
        still.push_back(std::move(alike));
    }
    // Worth a copy of the window only when it stands for more than is drawn again around what moves, and whole over it.
    if (area < areaOf(moved->boxes) + areaOf(std::span(shown.after).subspan(still.size()))) return false;
    std::shared_ptr<void> into = std::exchange(entry.above, nullptr);
    for (Entry& other : _entries) {
        if (into) break;
        into = std::exchange(other.above, nullptr);
        other.still.clear();
    }
    if (!into) into = takeSpare();
    _window.show(entry.picture.get());
    for (const DrawCall& call : still) {
        if (!call.vertices.empty()) drawInWindow(call);
    }
    entry.above = _window.keep(std::move(into));
    entry.still = std::move(still);
    entry.aboveTaken = _frame;
    // The window holds that picture now.
    entry.aboveNumber = ++_abovesKept;
    _written = {entry.aboveNumber, Boxes{}};
    return true;
}

std::optional<FrameCache::Moved> FrameCache::movedBetween(const std::vector<Held>& held,
                                                          std::span<const DrawCall> calls,
                                                          std::span<const DrawCall> others) const {
    const double pixel = DESIGN_SIZE.height / std::max(_viewport.height, 1.0);
    Moved moved;
    // A crowd's boxes grow into a few large ones: the search ends as soon as they are too many or too large.
    const auto add = [&](const Rect& quad) {
        if (quad.isEmpty()) return true;
        addBox(moved.boxes, grown(quad, 2 * pixel));
        return moved.boxes.size() <= MOST_MOVING_BOXES &&
               areaOf(moved.boxes) <= MOST_REDRAWN * DESIGN_SIZE.width * DESIGN_SIZE.height;
    };
    for (const Held& each : held) {
        if (each.kept) continue;
        for (const Rect& quad : each.call.quadBoxes()) {
            if (!add(quad)) return std::nullopt;
        }
    }
    // The calls from the first up to one that moves too much, such as a panel's list that scrolls over the HUD.
    for (std::size_t each = 0; each < calls.size(); ++each) {
        const DrawCall& call = calls[each];
        const DrawCall& other = others[each];
        const Boxes before = moved.boxes;
        std::vector<bool> paired(call.vertices.size() / 4, true);
        const bool through = QuadPairs(call, other, QUADS_AHEAD).pair([&](bool first, std::size_t vertex) {
            if (first) paired[vertex / 4] = false;
            const DrawCall& drawn = first ? call : other;
            return add(quadBox(drawn, vertex, clipOf(drawn)));
        });
        if (!through) {
            moved.boxes = before;
            break;
        }
        moved.paired.push_back(std::move(paired));
    }
    if (moved.paired.empty()) return std::nullopt;
    return moved;
}

void FrameCache::trimSpares() {
    std::size_t held = 0;
    for (const Entry& entry : _entries) held += (entry.picture != nullptr) + (entry.above != nullptr);
    while (!_spares.empty() && held + _spares.size() > PICTURES) _spares.pop_back();
}

std::shared_ptr<void> FrameCache::takeSpare() {
    if (_spares.empty()) return nullptr;
    std::shared_ptr<void> spare = std::move(_spares.back());
    _spares.pop_back();
    return spare;
}

std::optional<FrameCache::Boxes> FrameCache::buried() const {
    return buriedIn(_held, DESIGN_SIZE.height / std::max(_viewport.height, 1.0));
}

std::optional<FrameCache::Boxes> FrameCache::buriedIn(std::span<const Held> held, double pixel) {
    Boxes boxes;
    std::vector<bool> taken(held.size());
    // Two pixels more on every side, so that a box holds every pixel that a quad touches.
    const auto take = [&](std::size_t index) {
        taken[index] = true;
        for (const Rect& quad : held[index].call.quadBoxes()) {
            addBox(boxes,
                   Rect{quad.x - 2 * pixel, quad.y - 2 * pixel, quad.width + 4 * pixel, quad.height + 4 * pixel});
            if (boxes.size() > MOST_BOXES) return false;
        }
        double area = 0;
        for (const Rect& box : boxes) area += box.width * box.height;
        return area <= MOST_REDRAWN * DESIGN_SIZE.width * DESIGN_SIZE.height;
    };
    for (std::size_t other = 0; other < held.size(); ++other) {
        if (held[other].kept) continue;
        const bool covered =
            std::any_of(held.begin() + static_cast<std::ptrdiff_t>(other) + 1, held.end(),
                        [&](const Held& later) { return later.kept && overlap(held[other].call, later.call); });
        if (covered && !take(other)) return std::nullopt;
    }
    // Then every other call held that lies in a box: drawn over the picture outside the boxes only, it would be
    // drawn twice within.
    for (bool grown = !boxes.empty(); grown;) {
        grown = false;
        for (std::size_t other = 0; other < held.size(); ++other) {
            if (held[other].kept || taken[other] || !overlap(held[other].call, boxes)) continue;
            if (!take(other)) return std::nullopt;
            grown = true;
        }
    }
    return boxes;
}

std::size_t FrameCache::keepableRun(std::span<const Held> held, double pixel) {
    // What a run buries grows with it, so halving the range finds the longest run that may be drawn again.
    std::size_t fits = 0, fails = held.size() + 1;
    while (fails - fits > 1) {
        const std::size_t length = (fits + fails) / 2;
        (buriedIn(held.first(length), pixel) ? fits : fails) = length;
    }
    return fits;
}

void FrameCache::drawHeld() {
    for (const Held& held : _held) drawInWindow(held.call);
    _held.clear();
}

void FrameCache::dropEntry(Entry& entry) {
    spare(entry);
    _entries.erase(_entries.begin() + (&entry - _entries.data()));
}

void FrameCache::spare(Entry& entry) {
    if (entry.picture) _spares.push_back(std::move(entry.picture));
    if (entry.above) _spares.push_back(std::move(entry.above));
}

void FrameCache::release() {
    if (_shown && _shown->after.empty()) {
        // Nothing came after the entry's calls yet: those that come later this frame are drawn as they come.
        const Shown shown = std::move(*_shown);
        _shown.reset();
        finishShowing(shown);
    } else if (_shown) {
        finishShown();
    }
    _matching = nullptr;
    drawHeld();
}

void FrameCache::end() {
    if (_shown) finishShown();
    // A frame that ended before all of an entry's calls came no longer begins as the entry does.
    if (Entry* entry = std::exchange(_matching, nullptr)) {
        drawHeld();
        dropEntry(*entry);
    }
    if (!_entryMatched) keepWhatBeganAsBefore();
    std::erase_if(_entries, [&](const Entry& entry) { return entry.shown + Gpu::KEPT_FRAMES < _frame; });
    trimSpares();
    _previous = std::move(_current);
    _current.clear();
    _recorded = 0;
    _begun = _entryMatched = false;
    _recording = true;
    ++_frame;
}

void FrameCache::keepWhatBeganAsBefore() {
    if (_viewport.isEmpty() || _current.empty() || _previous.empty() || !(_current.front() == _previous.front())) {
        return;
    }
    // The calls alike in both frames from their first, up to the first that would bury too much; those that differ
    // are drawn over the picture, and again within boxes around them where later calls of the picture overlap them.
    std::vector<Held> held;
    const std::size_t both = std::min(_current.size(), _previous.size());
    for (std::size_t each = 0; each < both; ++each) held.push_back({_current[each], _current[each] == _previous[each]});
    held.resize(keepableRun(held, DESIGN_SIZE.height / std::max(_viewport.height, 1.0)));
    std::vector<DrawCall> calls;
    for (Held& each : held) {
        if (each.kept) calls.push_back(std::move(each.call));
    }
    if (!worthKeeping(calls)) return;
    if (_entries.size() >= PICTURES) {
        dropEntry(*std::min_element(_entries.begin(), _entries.end(),
                                    [](const Entry& a, const Entry& b) { return a.shown < b.shown; }));
    }
    _entries.push_back({std::move(calls), nullptr, _frame});
}

bool FrameCache::worthKeeping(const std::vector<DrawCall>& calls) const {
    return areaOf(calls) >= LEAST_COVER * DESIGN_SIZE.width * DESIGN_SIZE.height;
}

void FrameCache::forget() {
    release();
    _written = {};
    _entries.clear();
    _spares.clear();
    _previous.clear();
}

bool FrameCache::keepsAFloor() const {
    return std::any_of(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.floor != nullptr; });
}

bool FrameCache::keepsAPictureAbove() const {
    return std::any_of(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.above != nullptr; });
}

std::size_t FrameCache::picturesKept() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.picture != nullptr; }));
}

}  // namespace pf
