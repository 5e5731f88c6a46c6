#include "platform/render/frame_cache.h"

#include <algorithm>
#include <cstring>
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

/// Whether two calls' boxes share any area: if not, the order in which they are drawn changes no pixel.
bool overlap(const DrawCall& a, const DrawCall& b) {
    const Rect one = a.box(), other = b.box();
    return one.x < other.right() && other.x < one.right() && one.y < other.top() && other.y < one.top();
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

double DrawCall::area() const {
    const Rect clip = mode.within ? pipeline.clip.intersection(*mode.within) : pipeline.clip;
    double total = 0;
    for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const auto [left, right] =
            std::minmax({vertices[quad].x, vertices[quad + 1].x, vertices[quad + 2].x, vertices[quad + 3].x});
        const auto [bottom, top] =
            std::minmax({vertices[quad].y, vertices[quad + 1].y, vertices[quad + 2].y, vertices[quad + 3].y});
        const Rect box = Rect{left, bottom, right - left, top - bottom}.intersection(clip);
        if (!box.isEmpty()) total += box.width * box.height;
    }
    return total;
}

void FrameCache::begin(const Rect& viewport) {
    if (viewport.size() != _viewport.size()) forget();
    _viewport = viewport;
}

void FrameCache::draw(DrawCall call) {
    if (_recording && call.keepable() && _current.size() < MOST_CALLS) {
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
    if (!othersStandClear()) {
        drawHeld();
        return dropEntry(entry);
    }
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
    for (const Held& held : _held) {
        if (!held.kept) _window.draw(held.call);
    }
    _held.clear();
}

bool FrameCache::othersStandClear() const {
    for (auto other = _held.begin(); other != _held.end(); ++other) {
        if (other->kept) continue;
        const bool covered = std::any_of(std::next(other), _held.end(), [&](const Held& later) {
            return later.kept && overlap(other->call, later.call);
        });
        if (covered) return false;
    }
    return true;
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
    _previous = std::move(_current);
    _current.clear();
    _begun = _entryMatched = false;
    _recording = true;
    ++_frame;
}

void FrameCache::keepWhatBeganAsBefore() {
    // The calls alike in both frames, from their first, that none of those which differ before them overlaps.
    if (_viewport.isEmpty() || _current.empty() || _previous.empty() || !(_current.front() == _previous.front())) {
        return;
    }
    std::vector<DrawCall> calls, others;
    for (std::size_t each = 0; each < std::min(_current.size(), _previous.size()); ++each) {
        const DrawCall& call = _current[each];
        const bool clear =
            std::none_of(others.begin(), others.end(), [&](const DrawCall& other) { return overlap(other, call); });
        (clear && call == _previous[each] ? calls : others).push_back(call);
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
