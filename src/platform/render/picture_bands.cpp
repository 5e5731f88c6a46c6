#include "platform/render/picture_bands.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace pf {
namespace {

/// Texel rows kept beyond a shown row, or given up inside an opaque one: a linear sample reads one row to each side.
constexpr double MARGIN_ROWS = 2;
/// An opaque band lower than this many pixels is drawn with its neighbours: a call of its own would cost more.
constexpr double LEAST_OPAQUE_PIXELS = 16;
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

}  // namespace

RowCoverage coverageOfRows(std::span<const std::uint8_t> rgba, int width, int height) {
    RowCoverage rows{.height = height, .shownFrom = height};
    int opaqueRunFrom = 0;
    for (int row = 0; row < height; ++row) {
        // Every pixel of the row ORed and ANDed whole, which the compiler widens where a test per pixel stays narrow.
        const std::uint8_t* pixel = &rgba[static_cast<size_t>(row) * width * 4];
        std::uint32_t any = 0;
        std::uint32_t all = ~0u;
        for (int x = 0; x < width; ++x, pixel += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, pixel, 4);
            any |= word;
            all &= word;
        }
        const bool shown = std::bit_cast<std::array<std::uint8_t, 4>>(any)[3] != 0;
        const bool opaque = std::bit_cast<std::array<std::uint8_t, 4>>(all)[3] == 255;
        if (shown) {
            rows.shownFrom = std::min(rows.shownFrom, row);
            rows.shownTo = row + 1;
        }
        if (!opaque) {
            opaqueRunFrom = row + 1;
        } else if (row + 1 - opaqueRunFrom > rows.opaqueTo - rows.opaqueFrom) {
            rows.opaqueFrom = opaqueRunFrom;
            rows.opaqueTo = row + 1;
        }
    }
    if (rows.shownTo == 0) rows.shownFrom = 0;
    return rows;
}

std::optional<std::vector<Band>> bandsOf(const RowCoverage& rows, const Rect& uv, const Vec2 (&corners)[4],
                                         double pixelsPerPoint) {
    const auto& [p, q, r, s] = corners;
    const double bottomRow = uv.y * rows.height;
    const double topRow = uv.top() * rows.height;
    if (p.y != q.y || s.y != r.y || p.x != s.x || q.x != r.x || p.y == s.y || bottomRow == topRow) return std::nullopt;
    // Rows to heights on the screen, sorted, within the quad's own.
    const double firstRow = std::min(bottomRow, topRow);
    const double lastRow = std::max(bottomRow, topRow);
    const bool showsNothing = rows.shownTo + MARGIN_ROWS <= firstRow || rows.shownFrom - MARGIN_ROWS >= lastRow;
    if (rows.shownTo == 0 || showsNothing) return std::vector<Band>{};
    const auto heights = [&](double fromRow, double toRow) {
        const auto heightOf = [&](double row) {
            return p.y + (std::clamp(row, firstRow, lastRow) - bottomRow) / (topRow - bottomRow) * (s.y - p.y);
        };
        const double from = heightOf(fromRow);
        const double to = heightOf(toRow);
        return std::pair{std::min(from, to), std::max(from, to)};
    };
    const double pixel = 1 / pixelsPerPoint;
    const double low = std::min(p.y, s.y);
    const double high = std::max(p.y, s.y);

    auto [shownLow, shownHigh] = heights(rows.shownFrom > 0 ? rows.shownFrom - MARGIN_ROWS : -UNBOUNDED,
                                         rows.shownTo < rows.height ? rows.shownTo + MARGIN_ROWS : UNBOUNDED);
    shownLow = shownLow > low ? shownLow - pixel : low;
    shownHigh = shownHigh < high ? shownHigh + pixel : high;
    auto [opaqueLow, opaqueHigh] = heights(rows.opaqueFrom > 0 ? rows.opaqueFrom + MARGIN_ROWS : -UNBOUNDED,
                                           rows.opaqueTo < rows.height ? rows.opaqueTo - MARGIN_ROWS : UNBOUNDED);
    opaqueLow = std::max(opaqueLow + (opaqueLow > low ? pixel : 0), shownLow);
    opaqueHigh = std::min(opaqueHigh - (opaqueHigh < high ? pixel : 0), shownHigh);

    if (rows.opaqueTo == rows.opaqueFrom || opaqueHigh - opaqueLow < LEAST_OPAQUE_PIXELS * pixel) {
        if (shownLow <= low && shownHigh >= high) return std::nullopt;
        return std::vector<Band>{{shownLow, shownHigh, false}};
    }
    if (opaqueLow <= low && opaqueHigh >= high) return std::nullopt;
    std::vector<Band> bands;
    if (opaqueLow > shownLow) bands.push_back({shownLow, opaqueLow, false});
    bands.push_back({opaqueLow, opaqueHigh, true});
    if (shownHigh > opaqueHigh) bands.push_back({opaqueHigh, shownHigh, false});
    return bands;
}

}  // namespace pf
