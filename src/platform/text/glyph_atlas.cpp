#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/pictures.h"
#include "platform/render/texture.h"
#include "platform/text/font.h"

namespace pf {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int MOST_PAGES = 4;
/// Empty pixels around each glyph, which let its edge fade out when it is scaled.
constexpr int MARGIN = 1;
/// Fewer new glyphs than that, such as a changed number's, are rendered in the draw: a worker would not pay.
constexpr std::size_t FEWEST_AHEAD = 8;
/// The worker's face opens after the launch's first second, which has enough to do.
constexpr std::int64_t FRAMES_BEFORE_RENDERING_AHEAD = 30;

/// The smallest rectangle of pixels that holds every pixel of some coverage, counted from the top left; empty when
/// there is none.
Rect inkOf(const GlyphBitmap& bitmap) {
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int row = 0; row < bitmap.height; ++row) {
        const auto start = bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
        const auto first = std::find_if(start, start + bitmap.width, [](std::uint8_t alpha) { return alpha > 0; });
        if (first == start + bitmap.width) continue;
        const auto last = std::find_if(std::make_reverse_iterator(start + bitmap.width),
                                       std::make_reverse_iterator(first), [](std::uint8_t alpha) { return alpha > 0; });
        left = std::min(left, static_cast<int>(first - start));
        right = std::max(right, static_cast<int>(last.base() - start));
        top = std::min(top, row);
        bottom = row + 1;
    }
    return left < right ? Rect(left, top, right - left, bottom - top) : Rect();
}

}  // namespace

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Key GlyphAtlas::keyOf(char32_t character, double pixelSize, double outline) {
    return {character, std::lround(pixelSize * 8), std::lround(outline * 8)};
}

const Glyph& GlyphAtlas::glyph(char32_t character, double pixelSize, double outline) {
    const Key key = keyOf(character, pixelSize, outline);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second.glyph;
    auto bitmap = heldBitmap(key);
    if (!bitmap) bitmap = aheadBitmap(key);
    Stored stored = store(bitmap ? *bitmap : _font.render(character, pixelSize, outline));
    return (_glyphs[key] = std::move(stored)).glyph;
}

void GlyphAtlas::renderAhead(const std::vector<GlyphOrder>& wanted) {
    if (!_ahead) return;
    _ahead->finish();
    _aheadOrders.clear();
    std::map<Key, std::size_t> where;
    std::vector<GlyphOrder> orders;
    for (const GlyphOrder& order : wanted) {
        const Key key = keyOf(order.character, order.pixelSize, order.outline);
        if (order.character <= ' ' || _glyphs.contains(key) || (_held && _held->glyphs.contains(key))) continue;
        if (where.try_emplace(key, orders.size()).second) orders.push_back(order);
    }
    if (orders.size() >= FEWEST_AHEAD && _ahead->start(std::move(orders))) _aheadOrders = std::move(where);
}

std::optional<GlyphBitmap> GlyphAtlas::aheadBitmap(const Key& key) {
    const auto found = _aheadOrders.find(key);
    if (found == _aheadOrders.end()) return std::nullopt;
    const std::size_t index = found->second;
    _aheadOrders.erase(found);
    return _ahead->take(index);
}

GlyphAtlas::Stored GlyphAtlas::store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    const Rect ink = inkOf(bitmap);
    if (ink.isEmpty() || std::max(width, height) > PAGE_SIDE) return {};
    makeRoom(width, height);
    _page->paint(_x + MARGIN, _rowTop + MARGIN, bitmap.width, bitmap.coverage);
    const Rect pixels(_x, _rowTop, width, height);
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    // The clear margin lets a scaled glyph's edge fade out; drawn one texel to a pixel, only the ink is filled.
    SpriteFrame picture{_page, _page->uvOf(pixels), pixels.size()};
    picture.ink = Rect(MARGIN + ink.x, height - MARGIN - ink.top(), ink.width, ink.height);
    return {{std::move(picture), {bitmap.left - MARGIN, bitmap.top - bitmap.height - MARGIN}}, pixels};
}

std::optional<GlyphBitmap> GlyphAtlas::heldBitmap(const Key& key) const {
    if (!_held) return std::nullopt;
    const auto found = _held->glyphs.find(key);
    if (found == _held->glyphs.end()) return std::nullopt;
    const Held::Place& held = found->second;
    if (held.pixels.isEmpty()) return GlyphBitmap{};
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(held.pixels.width) - 2 * MARGIN;
    bitmap.height = static_cast<int>(held.pixels.height) - 2 * MARGIN;
    bitmap.left = static_cast<int>(held.offset.x) + MARGIN;
    bitmap.top = static_cast<int>(held.offset.y) + bitmap.height + MARGIN;
    const int x = static_cast<int>(held.pixels.x) + MARGIN;
    const int y = static_cast<int>(held.pixels.y) + MARGIN;
    bitmap.coverage.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int row = y; row < y + bitmap.height; ++row) {
        const auto start = _held->painting.begin() + static_cast<std::ptrdiff_t>(row) * PAGE_SIDE + x;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

std::shared_ptr<GlyphRun> GlyphAtlas::newRun(double density) {
    // Runs end with their texts: the list is swept of them whenever it has doubled.
    if (_runs.size() >= 2 * std::max<size_t>(_runsAfterLastSweep, 64)) {
        std::erase_if(_runs, [](const auto& run) { return run.expired(); });
        _runsAfterLastSweep = _runs.size();
    }
    auto run = std::make_shared<GlyphRun>();
    run->density = density;
    _runs.push_back(run);
    return run;
}

void GlyphAtlas::startAfresh() {
    // The page in use is painted anew where it lies in the atlas, from what it held: rendering the glyphs of the
    // texts that are still shown took much of the next frame's time, and a new page took a new place in the atlas.
    // A second start before anything was painted keeps what the first held.
    if (_page && !_glyphs.empty()) holdThePageInUse();
    for (const auto& weak : _runs) {
        if (const auto run = weak.lock()) *run = {};
    }
    _runs.clear();
    _runsAfterLastSweep = 0;
    _glyphs.clear();
    _pageCount = _page ? 1 : 0;
    _x = _rowTop = _rowHeight = 0;
}

void GlyphAtlas::purgeUnused() {
    // Painting the shown texts' glyphs anew cost the frame after every closed panel its time, for no memory: a page
    // takes the same room whatever it holds.
    if (_pageCount > 1 || _rowTop + _rowHeight > PAGE_SIDE / 2) startAfresh();
}

void GlyphAtlas::holdThePageInUse() {
    Held held{.step = _engine.frameCount()};
    for (const auto& [key, stored] : _glyphs) {
        const auto& page = stored.glyph.picture.texture;
        if (!page || page == _page) held.glyphs.emplace(key, Held::Place{stored.pixels, stored.glyph.offset});
    }
    held.painting = _page->takePainting();
    _held = std::move(held);
}

void GlyphAtlas::update(double /*dt*/) {
    if (_held && _engine.frameCount() > _held->step) _held.reset();
    if (_ahead) {
        _ahead->finish();
        _aheadOrders.clear();
    } else if (_engine.window() && _engine.frameCount() >= FRAMES_BEFORE_RENDERING_AHEAD) {
        _ahead = std::make_unique<GlyphsAhead>();
    }
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (_x + width > PAGE_SIDE) {
        _rowTop += _rowHeight;
        _x = _rowHeight = 0;
    }
    if (_page && _rowTop + height <= PAGE_SIDE) return;
    // Starting afresh bounds the memory: an old page lives only as long as some text still shows it.
    if (++_pageCount > MOST_PAGES) {
        _glyphs.clear();
        _pageCount = 1;
    }
    _page = std::make_shared<Texture>(PAGE_SIDE, PAGE_SIDE);
    _pictures.trackPainted(_page);
    _x = _rowTop = _rowHeight = 0;
}

}  // namespace pf
