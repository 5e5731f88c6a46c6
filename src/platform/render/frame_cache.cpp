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

std::size_t commonCalls(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
    return std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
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
    if (_matching) {
        if (_matching->calls[_matched] == call) {
            if (++_matched == _matching->calls.size()) complete();
            return;
        }
        // The frame began as the entry does, up to here: the entry keeps what they share.
        stopMatching(false);
    }
    _window.draw(call);
}

void FrameCache::complete() {
    Entry& entry = *std::exchange(_matching, nullptr);
    entry.shown = _frame;
    if (entry.picture) return _window.show(entry.picture.get());
    for (const DrawCall& call : entry.calls) _window.draw(call);
    entry.picture = _window.keep();
}

void FrameCache::stopMatching(bool keepEntry) {
    Entry& entry = *std::exchange(_matching, nullptr);
    for (std::size_t each = 0; each < _matched; ++each) _window.draw(entry.calls[each]);
    if (keepEntry) return;
    entry.calls.resize(_matched);
    entry.picture.reset();
    if (!worthKeeping(entry.calls)) {
        _entries.erase(_entries.begin() + (&entry - _entries.data()));
    }
}

void FrameCache::release() {
    if (_matching) stopMatching(true);
}

void FrameCache::end() {
    // A frame that ended within an entry's calls began as the entry does only that far.
    if (_matching) stopMatching(false);
    if (!_entryMatched) keepWhatBeganAsBefore();
    _previous = std::move(_current);
    _current.clear();
    _begun = _entryMatched = false;
    _recording = true;
    ++_frame;
}

void FrameCache::keepWhatBeganAsBefore() {
    const std::size_t common = commonCalls(_current, _previous);
    if (common == 0) return;
    std::vector<DrawCall> calls(_current.begin(), _current.begin() + static_cast<std::ptrdiff_t>(common));
    if (!worthKeeping(calls)) return;
    if (_entries.size() >= PICTURES) {
        _entries.erase(std::min_element(_entries.begin(), _entries.end(),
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
    if (_matching) stopMatching(true);
    _entries.clear();
    _previous.clear();
}

std::size_t FrameCache::picturesKept() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.picture != nullptr; }));
}

}  // namespace pf
