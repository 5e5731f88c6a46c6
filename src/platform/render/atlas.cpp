#include "platform/render/atlas.h"

#include <algorithm>

#include "platform/render/gpu.h"

namespace pf {
namespace {

constexpr int BORDER = 1;

/// Rows of `width` pixels of `channels` bytes, with each row's first and last pixel repeated once on either side.
std::vector<std::uint8_t> widened(std::span<const std::uint8_t> rows, int width, int rowCount, int channels) {
    const size_t inRow = static_cast<size_t>(width) * channels;
    const size_t outRow = inRow + 2 * channels;
    std::vector<std::uint8_t> out(outRow * rowCount);
    for (int row = 0; row < rowCount; ++row) {
        const std::uint8_t* source = &rows[row * inRow];
        std::uint8_t* target = &out[row * outRow];
        std::copy_n(source, channels, target);
        std::copy_n(source, inRow, target + channels);
        std::copy_n(source + inRow - channels, channels, target + channels + inRow);
    }
    return out;
}

/// Repeats the first row above the others, or the last one below them.
void repeatRow(std::vector<std::uint8_t>& rows, size_t rowBytes, bool first) {
    const std::vector<std::uint8_t> row(first ? rows.begin() : rows.end() - rowBytes,
                                        first ? rows.begin() + rowBytes : rows.end());
    rows.insert(first ? rows.begin() : rows.end(), row.begin(), row.end());
}

}  // namespace

AtlasPage::AtlasPage() = default;
AtlasPage::~AtlasPage() = default;

std::optional<Vec2> AtlasPage::reserve(int width, int height) {
    if (const auto at = reuse(width, height)) return at;
    return reserveOnSkyline(width, height);
}

void AtlasPage::release(Vec2 at, int width, int height) {
    _released.push_back({static_cast<int>(at.x), static_cast<int>(at.y), width, height});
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
    if (!_texture) _texture = gpu.makeTexture(PixelFormat::Rgba, SIDE, SIDE, nullptr);
    return *_texture;
}

void AtlasPage::write(Gpu& gpu, Vec2 at, int width, int height, std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> rows = widened(rgba, width, height, 4);
    const size_t row = (static_cast<size_t>(width) + 2) * 4;
    // The rows above and below repeat the first and the last.
    repeatRow(rows, row, true);
    repeatRow(rows, row, false);
    texture(gpu).replaceRect(static_cast<int>(at.x) - BORDER, static_cast<int>(at.y) - BORDER, width + 2, height + 2,
                             rows.data());
}

void AtlasPage::writeCoverageRows(Gpu& gpu, Vec2 at, int width, int height, int firstRow, int rowCount,
                                  std::span<const std::uint8_t> coverage) {
    std::vector<std::uint8_t> white;
    white.reserve(static_cast<size_t>(width) * rowCount * 4);
    for (const std::uint8_t alpha :
         coverage.subspan(static_cast<size_t>(firstRow) * width, static_cast<size_t>(width) * rowCount)) {
        white.insert(white.end(), {alpha, alpha, alpha, alpha});
    }
    std::vector<std::uint8_t> rows = widened(white, width, rowCount, 4);
    const size_t row = (static_cast<size_t>(width) + 2) * 4;
    int top = static_cast<int>(at.y) + firstRow;
    if (firstRow == 0) {
        repeatRow(rows, row, true);
        top -= BORDER;
    }
    if (firstRow + rowCount == height) repeatRow(rows, row, false);
    texture(gpu).replaceRect(static_cast<int>(at.x) - BORDER, top, width + 2, static_cast<int>(rows.size() / row),
                             rows.data());
}

void Atlas::Place::release(Size size) const {
    page->release(at - Vec2(BORDER, BORDER), static_cast<int>(size.width) + 2 * BORDER,
                  static_cast<int>(size.height) + 2 * BORDER);
}

std::optional<Atlas::Place> Atlas::place(Size size) {
    const int width = static_cast<int>(size.width) + 2 * BORDER;
    const int height = static_cast<int>(size.height) + 2 * BORDER;
    if (size.width > LARGEST_SIDE || size.height > LARGEST_SIDE || size.width < 1 || size.height < 1)
        return std::nullopt;
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    for (const auto& weak : _pages) {
        const auto page = weak.lock();
        if (const auto at = page->reserve(width, height)) return Place{page, *at + Vec2(BORDER, BORDER)};
    }
    const auto page = std::make_shared<AtlasPage>();
    _pages.push_back(page);
    return Place{page, *page->reserve(width, height) + Vec2(BORDER, BORDER)};
}

}  // namespace pf
