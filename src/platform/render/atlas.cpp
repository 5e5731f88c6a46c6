#include "platform/render/atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/render/gpu.h"

namespace pf {
namespace {

constexpr int BORDER = 1;

/// A picture's RGBA rows, each with its first and last pixel repeated once on either side, and the first row repeated
/// above them and the last below them: made in one pass.
std::unique_ptr<std::uint8_t[]> framed(std::span<const std::uint8_t> rgba, int width, int height) {
    const size_t inRow = static_cast<size_t>(width) * 4;
    const size_t outRow = inRow + 8;
    auto out = std::make_unique_for_overwrite<std::uint8_t[]>(outRow * (height + 2));
    std::uint8_t* target = out.get();
    const auto put = [&](int row) {
        std::uint8_t* pixels = target + 4;
        std::memcpy(pixels, &rgba[row * inRow], inRow);
        std::memcpy(target, pixels, 4);
        std::memcpy(pixels + inRow, pixels + inRow - 4, 4);
        target += outRow;
    };
    put(0);
    for (int row = 0; row < height; ++row) put(row);
    put(height - 1);
    return out;
}

}  // namespace

AtlasPage::AtlasPage(int rows) : _rows(rows) {}
AtlasPage::~AtlasPage() = default;

std::optional<Vec2> AtlasPage::reserve(int width, int height) {
    auto at = reuse(width, height);
    if (!at) at = reserveOnSkyline(width, height);
    if (at) _placed.push_back({static_cast<int>(at->x), static_cast<int>(at->y), width, height});
    return at;
}

void AtlasPage::release(Vec2 at, int width, int height) {
    const Area area{static_cast<int>(at.x), static_cast<int>(at.y), width, height};
    const auto placed = std::ranges::find_if(_placed, [&](const Area& each) {
        return each.x == area.x && each.y == area.y && each.width == width && each.height == height;
    });
    if (placed != _placed.end()) _placed.erase(placed);
    _released.push_back(area);
    lowerSkyline();
}

bool AtlasPage::wouldReserveAll(std::span<const Size> sizes, std::span<const Rect> freed) const {
    AtlasPage trial(_rows);
    trial._skyline = _skyline;
    trial._released = _released;
    trial._placed = _placed;
    for (const Rect& area : freed) {
        trial.release(area.origin(), static_cast<int>(area.width), static_cast<int>(area.height));
    }
    return std::ranges::all_of(sizes, [&](Size size) {
        return trial.reserve(static_cast<int>(size.width), static_cast<int>(size.height)).has_value();
    });
}

double AtlasPage::filled() const {
    std::int64_t taken = 0;
    for (const Area& area : _placed) taken += static_cast<std::int64_t>(area.width) * area.height;
    return static_cast<double>(taken) / (static_cast<double>(SIDE) * SIDE);
}

// Pictures that come and go would otherwise leave the page in ever smaller pieces: the skyline sinks back onto the
// pictures that remain, and a gone picture's area above it is open sky again.
void AtlasPage::lowerSkyline() {
    std::vector<int> edges{0, SIDE};
    for (const Area& area : _placed) edges.insert(edges.end(), {area.x, area.x + area.width});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Span> skyline;
    for (size_t each = 0; each + 1 < edges.size(); ++each) {
        int top = 0;
        for (const Area& area : _placed) {
            if (area.x <= edges[each] && area.x + area.width >= edges[each + 1])
                top = std::max(top, area.y + area.height);
        }
        if (!skyline.empty() && skyline.back().top == top) {
            skyline.back().width += edges[each + 1] - edges[each];
        } else {
            skyline.push_back({edges[each], edges[each + 1] - edges[each], top});
        }
    }
    _skyline = std::move(skyline);
    std::vector<Area> released;
    for (const Area& area : _released) keepWhereClosedBelow(area, released);
    _released = std::move(released);
}

void AtlasPage::keepWhereClosedBelow(const Area& area, std::vector<Area>& into) const {
    // Over the columns where a picture still lies below it, the area stays room of its own; over the others nothing
    // lies below it, and the skyline gives that room. Dropped whole once any column opened, the rest of a sheet's
    // place was lost for as long as the pictures below it stayed, and a picture as tall found no room in it.
    std::optional<int> from;
    const auto keep = [&](int to) {
        if (from && to > *from) into.push_back({*from, area.y, to - *from, area.height});
        from.reset();
    };
    for (const Span& span : _skyline) {
        const int left = std::max(span.x, area.x);
        const int right = std::min(span.x + span.width, area.x + area.width);
        if (left >= right) continue;
        if (span.top < area.y + area.height) {
            keep(left);
        } else if (!from) {
            from = left;
        }
    }
    keep(area.x + area.width);
}

std::optional<Vec2> AtlasPage::reuse(int width, int height) {
    const auto fits = [&](const Area& area) { return area.width >= width && area.height >= height; };
    auto best = _released.end();
    for (auto area = _released.begin(); area != _released.end(); ++area) {
        if (fits(*area) && (best == _released.end() || area->width * area->height < best->width * best->height))
            best = area;
    }
    if (best == _released.end()) return std::nullopt;
    // What is left to the right, the height of the new picture, and below it, the whole width, stays free.
    const Area area = *best;
    _released.erase(best);
    if (area.width > width) _released.push_back({area.x + width, area.y, area.width - width, height});
    if (area.height > height) _released.push_back({area.x, area.y + height, area.width, area.height - height});
    return Vec2(area.x, area.y);
}

std::optional<Vec2> AtlasPage::reserveOnSkyline(int width, int height) {
    // The place where it reaches least far down, and of those the leftmost: it lies on the skyline, which then rises.
    std::optional<size_t> best;
    int bestTop = 0;
    for (size_t first = 0; first < _skyline.size() && _skyline[first].x + width <= SIDE; ++first) {
        int top = 0;
        for (size_t each = first; each < _skyline.size() && _skyline[each].x < _skyline[first].x + width; ++each) {
            top = std::max(top, _skyline[each].top);
        }
        if (top + height <= SIDE && (!best || top + height < bestTop + height)) {
            best = first;
            bestTop = top;
        }
    }
    if (!best) return std::nullopt;
    const int x = _skyline[*best].x;
    const int right = x + width;
    // The spans that it covers go; the last of them may keep a part to its right.
    size_t end = *best;
    while (end < _skyline.size() && _skyline[end].x + _skyline[end].width <= right) ++end;
    if (end < _skyline.size() && _skyline[end].x < right) {
        _skyline[end].width -= right - _skyline[end].x;
        _skyline[end].x = right;
    }
    _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(*best),
                   _skyline.begin() + static_cast<std::ptrdiff_t>(end));
    _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(*best), Span{x, width, bestTop + height});
    return Vec2(x, bestTop);
}

GpuTexture& AtlasPage::texture(Gpu& gpu) {
    if (!_texture) _texture = gpu.makeTexture(PixelFormat::Rgba, SIDE, _rows, nullptr);
    return *_texture;
}

void AtlasPage::reach(Gpu& gpu, int bottom) {
    const int before = _rows;
    while (_rows < bottom) _rows *= 2;
    if (!_texture || _rows == before) {
        texture(gpu);
        return;
    }
    auto grown = gpu.makeTexture(PixelFormat::Rgba, SIDE, _rows, nullptr);
    grown->copyRowsFrom(*_texture, before);
    _texture = std::move(grown);
}

void AtlasPage::growWhole(Gpu& gpu) {
    if (_texture && _rows < SIDE) reach(gpu, SIDE);
}

BorderedPixels BorderedPixels::of(std::span<const std::uint8_t> rgba, int width, int height) {
    return {width, height, framed(rgba, width, height)};
}

void AtlasPage::write(Gpu& gpu, Vec2 at, int width, int height, std::span<const std::uint8_t> rgba) {
    write(gpu, at, BorderedPixels::of(rgba, width, height));
}

void AtlasPage::write(Gpu& gpu, Vec2 at, const BorderedPixels& picture) {
    reach(gpu, static_cast<int>(at.y) + picture.height + BORDER);
    texture(gpu).replaceRect(static_cast<int>(at.x) - BORDER, static_cast<int>(at.y) - BORDER, picture.width + 2,
                             picture.height + 2, picture.rgba.get());
}

void AtlasPage::writeCoverage(Gpu& gpu, Vec2 at, int width, int height, const Rect& part,
                              std::span<const std::uint8_t> coverage) {
    const int x = static_cast<int>(part.x), y = static_cast<int>(part.y);
    const int columns = static_cast<int>(part.width), rows = static_cast<int>(part.height);
    const bool left = x == 0, right = x + columns == width, above = y == 0, below = y + rows == height;
    reach(gpu, static_cast<int>(at.y) + y + rows + (below ? BORDER : 0));
    const int outWidth = columns + left + right;
    auto out = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<size_t>(outWidth) * (rows + above + below));
    std::uint32_t* target = out.get();
    const auto put = [&](int row) {
        const std::uint8_t* source = &coverage[static_cast<size_t>(y + row) * width + x];
        std::uint32_t* pixels = target + left;
        for (int column = 0; column < columns; ++column) pixels[column] = source[column] * 0x01010101u;
        if (left) target[0] = pixels[0];
        if (right) pixels[columns] = pixels[columns - 1];
        target += outWidth;
    };
    if (above) put(0);
    for (int row = 0; row < rows; ++row) put(row);
    if (below) put(rows - 1);
    texture(gpu).replaceRect(static_cast<int>(at.x) + x - (left ? BORDER : 0),
                             static_cast<int>(at.y) + y - (above ? BORDER : 0), outWidth, rows + above + below,
                             reinterpret_cast<const std::uint8_t*>(out.get()));
}

void AtlasPage::copyPicture(Gpu& gpu, AtlasPage& source, Vec2 from, Vec2 at, Size size) {
    const int top = static_cast<int>(from.y) - BORDER;
    const int rows = std::min(static_cast<int>(size.height) + 2 * BORDER, source.rows() - top);
    if (rows <= 0) return;
    reach(gpu, static_cast<int>(at.y) - BORDER + rows);
    texture(gpu).copyRectFrom(source.texture(gpu), static_cast<int>(from.x) - BORDER, top,
                              static_cast<int>(at.x) - BORDER, static_cast<int>(at.y) - BORDER,
                              static_cast<int>(size.width) + 2 * BORDER, rows);
}

void Atlas::Place::release(Size size) const {
    page->release(at - Vec2(BORDER, BORDER), static_cast<int>(size.width) + 2 * BORDER,
                  static_cast<int>(size.height) + 2 * BORDER);
}

double Atlas::areaOf(Size size) {
    if (size.width > LARGEST_SIDE || size.height > LARGEST_SIDE || size.width < 1 || size.height < 1) return 0;
    return (size.width + 2 * BORDER) * (size.height + 2 * BORDER);
}

std::optional<Atlas::Place> Atlas::place(Size size, const AtlasPage* besides) {
    const double area = areaOf(size);
    if (area == 0) return std::nullopt;
    _placedInFrame = true;
    const double expected = std::max(_expected, area);
    _expected = std::max(0.0, _expected - area);
    forgetPagesLeft();
    auto place = placeBesides(size, besides);
    while (!place) {
        place = placeInPages(size, besides);
        if (place || !_giveUpRoom || !_giveUpRoom(nullptr)) break;
    }
    if (place) {
        if (place->page == _opened) {
            _opened.reset();
        } else {
            _openedPassedBy = _opened != nullptr;
        }
        return place;
    }
    // Made with half its rows and grown in the same frame, a page has the driver give its rows twice. Pictures placed
    // on the skyline leave room unfilled: in the gallery, all 337 pages opened for more than 70 % of half a page grew
    // in the frame that opened them, none was opened for between 65 and 75 %, and 25 of the 288 opened for less grew.
    const bool needsAll = expected > 0.7 * AtlasPage::FIRST_ROWS * AtlasPage::SIDE;
    const auto page = std::make_shared<AtlasPage>(needsAll ? AtlasPage::SIDE : AtlasPage::FIRST_ROWS);
    _pages.push_back(page);
    return placeIn(page, size);
}

// In a long game the town's HUD sheets came back after a battle to another page than the figures' before them, which
// had no room left: the HUD then drew from its sheets' page and its glyphs' by turns, in six to ten calls more.
std::optional<Atlas::Place> Atlas::placeBesides(Size size, const AtlasPage* besides) {
    if (!besides) return std::nullopt;
    const auto found = std::ranges::find_if(_pages, [&](const auto& weak) { return weak.lock().get() == besides; });
    if (found == _pages.end()) return std::nullopt;
    const auto page = found->lock();
    do {
        if (auto place = placeIn(page, size)) return place;
    } while (_giveUpRoom && _giveUpRoom(besides));
    return std::nullopt;
}

std::optional<Atlas::Place> Atlas::placeInPages(Size size, const AtlasPage* besides) const {
    // A name placed in an older page than its neighbours' broke the batch of a crowd's figures twice.
    for (const auto& weak : _pages) {
        const auto page = weak.lock();
        if (page.get() != besides) continue;
        if (auto place = placeIn(page, size)) return place;
    }
    for (const auto& weak : _pages) {
        if (auto place = placeIn(weak.lock(), size)) return place;
    }
    return std::nullopt;
}

bool Atlas::wouldPlaceAll(const AtlasPage& page, std::span<const Size> sizes, std::span<const Rect> freed) {
    const auto bordered = [](Size size) { return Size(size.width + 2 * BORDER, size.height + 2 * BORDER); };
    std::vector<Size> areas;
    for (const Size size : sizes) areas.push_back(bordered(size));
    std::vector<Rect> freedAreas;
    for (const Rect& picture : freed)
        freedAreas.emplace_back(picture.origin() - Vec2(BORDER, BORDER), bordered(picture.size()));
    return page.wouldReserveAll(areas, freedAreas);
}

std::optional<Atlas::Place> Atlas::placeIn(const std::shared_ptr<AtlasPage>& page, Size size) {
    const auto at =
        page->reserve(static_cast<int>(size.width) + 2 * BORDER, static_cast<int>(size.height) + 2 * BORDER);
    if (!at) return std::nullopt;
    return Place{page, *at + Vec2(BORDER, BORDER)};
}

const AtlasPage* Atlas::openFirstPage(Gpu& gpu) {
    forgetPagesLeft();
    if (!_pages.empty()) return _pages.front().lock().get();
    _opened = std::make_shared<AtlasPage>();
    _opened->texture(gpu);
    _pages.push_back(_opened);
    return _opened.get();
}

void Atlas::openPageAhead(Gpu& gpu) {
    forgetPagesLeft();
    _opened = std::make_shared<AtlasPage>(AtlasPage::SIDE);
    _opened->texture(gpu);
    _pages.push_back(_opened);
}

void Atlas::endFrame() {
    if (std::exchange(_openedPassedBy, false)) _opened.reset();
    _expected = 0;
    _stillFrames = std::exchange(_placedInFrame, false) ? 0 : _stillFrames + 1;
}

// Grown in an idle frame, the page costs that frame what it would cost a screen's first. The oldest is the town's,
// whose pictures take less than its first rows; a page that the frame did not draw from, such as one that keeps a
// closed screen's pictures for a while, or a screen's own, would hold its rows for nothing.
void Atlas::afterFrameDrawn(Gpu& gpu, std::int64_t frame) {
    if (_stillFrames != STILL_FRAMES) return;
    forgetPagesLeft();
    const auto drawn =
        std::ranges::find_if(_pages, [&](const auto& weak) { return weak.lock()->lastDrawn() == frame; });
    if (drawn != _pages.end()) drawn->lock()->growWhole(gpu);
}

void Atlas::forgetPagesLeft() {
    std::erase_if(_pages, [](const auto& weak) {
        const auto page = weak.lock();
        return !page || page->isRetired();
    });
}

}  // namespace pf
