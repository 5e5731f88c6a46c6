#include "platform/render/frame_cache.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <utility>

#include "platform/render/frame_cache_calls.h"

namespace pf {

using namespace calls;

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

void FrameCache::changing(const GpuTexture& texture, const Rect& texels) {
    if (holdsSampling(texture, texels)) release();
}

bool FrameCache::holdsSampling(const GpuTexture& texture, const Rect& texels) const {
    const auto samples = [&](const DrawCall& call) { return samplesWithin(call, texture, texels); };
    const auto heldSamples = [&](const Held& held) { return samples(held.call); };
    if (std::ranges::any_of(_held, heldSamples)) return true;
    return _shown && (std::ranges::any_of(_shown->held, heldSamples) || std::ranges::any_of(_shown->after, samples));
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
