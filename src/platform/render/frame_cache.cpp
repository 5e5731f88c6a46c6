#include "platform/render/frame_cache.h"

#include <algorithm>
#include <cstring>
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
    const Rect clip = mode.within ? pipeline.clip.intersection(*mode.within) : pipeline.clip;
    if (vertices.empty()) return {};
    float left = vertices.front().x, right = left, bottom = vertices.front().y, top = bottom;
    for (const Vertex& corner : vertices) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
    }
    return Rect{left, bottom, right - left, top - bottom}.intersection(clip);
}

std::vector<Rect> DrawCall::quadBoxes() const {
    const Rect clip = mode.within ? pipeline.clip.intersection(*mode.within) : pipeline.clip;
    std::vector<Rect> boxes;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const auto [left, right] =
            std::minmax({vertices[quad].x, vertices[quad + 1].x, vertices[quad + 2].x, vertices[quad + 3].x});
        const auto [bottom, top] =
            std::minmax({vertices[quad].y, vertices[quad + 1].y, vertices[quad + 2].y, vertices[quad + 3].y});
        const Rect box = Rect{left, bottom, right - left, top - bottom}.intersection(clip);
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
                                        [&](const Entry& each) { return each.calls.front() == call; });
        if (entry != _entries.end()) {
            _matching = &*entry;
            _matched = 0;
            _entryMatched = true;
        }
    }
    if (!_matching) return _window.draw(call);
    if (!call.keepable() || _held.size() >= MOST_CALLS) {
        // Masks are drawn in their order, and a frame that is long in coming to the picture's calls gives it up.
        _held.push_back({std::move(call), false});
        return release();
    }
    const bool kept = _matching->calls[_matched] == call;
    _held.push_back({std::move(call), kept});
    if (kept && ++_matched == _matching->calls.size()) complete();
}

void FrameCache::complete() {
    Entry& entry = *std::exchange(_matching, nullptr);
    const std::optional<Boxes> buriedBoxes = buried();
    if (!buriedBoxes) {
        drawHeld();
        return dropEntry(entry);
    }
    const Boxes& redrawn = *buriedBoxes;
    // Taken out first: keeping a picture changes a texture, which draws what is held.
    const std::vector<Held> held = std::exchange(_held, {});
    entry.shown = _frame;
    if (entry.picture) {
        _window.show(entry.picture.get());
    } else {
        for (const DrawCall& call : entry.calls) _window.draw(call);
        std::shared_ptr<void> into;
        if (!_spares.empty()) {
            into = std::move(_spares.back());
            _spares.pop_back();
        }
        entry.picture = _window.keep(std::move(into));
    }
    for (const Rect& box : redrawn) {
        // Within each box everything held is drawn again, as the frame would have drawn it.
        _window.clear(box);
        for (const Held& each : held) {
            if (!overlap(each.call, std::span(&box, 1))) continue;
            DrawCall within = each.call;
            within.pipeline.clip = within.pipeline.clip.intersection(box);
            _window.draw(within);
        }
    }
    for (const Held& each : held) {
        if (!each.kept && !overlap(each.call, redrawn)) _window.draw(each.call);
    }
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
    for (const Held& held : _held) _window.draw(held.call);
    _held.clear();
}

void FrameCache::dropEntry(Entry& entry) {
    spare(entry);
    _entries.erase(_entries.begin() + (&entry - _entries.data()));
}

void FrameCache::spare(Entry& entry) {
    if (entry.picture) _spares.push_back(std::move(entry.picture));
}

void FrameCache::release() {
    _matching = nullptr;
    drawHeld();
}

void FrameCache::end() {
    // A frame that ended before all of an entry's calls came no longer begins as the entry does.
    if (Entry* entry = std::exchange(_matching, nullptr)) {
        drawHeld();
        dropEntry(*entry);
    }
    if (!_entryMatched) keepWhatBeganAsBefore();
    std::erase_if(_entries, [&](const Entry& entry) { return entry.shown + Gpu::KEPT_FRAMES < _frame; });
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
    double area = 0;
    for (const DrawCall& call : calls) area += call.area();
    return area >= LEAST_COVER * DESIGN_SIZE.width * DESIGN_SIZE.height;
}

void FrameCache::forget() {
    release();
    _entries.clear();
    _spares.clear();
    _previous.clear();
}

std::size_t FrameCache::picturesKept() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.picture != nullptr; }));
}

}  // namespace pf
