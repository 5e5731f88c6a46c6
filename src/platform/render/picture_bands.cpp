/*
 * Finds from the alpha of a picture which parts of a quad need no drawing and which need no
 * blending. `coverageOfRows` reduces the pixels to two runs of rows, which `bandsOf` then maps to
 * heights on the screen for a given quad. `OpaqueBlocks` keeps a bit for each small block of
 * texels instead, set in its constructor and read by `showsOpaque`. Both count the texels that a
 * linear sample may reach beyond the shown ones, so that doubt costs some drawing and not a wrong
 * picture.
 */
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

// Of five rows, the first clear, the second half clear and the rest opaque, `shownFrom` is 1,
// `shownTo` 5, `opaqueFrom` 2 and `opaqueTo` 5. Clear rows between shown ones stay inside the
// shown span.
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
        // The fourth byte in memory is the alpha in either byte order. ORed, it is zero only when
        // the whole row is clear; ANDed, it is 255 only when the whole row is opaque.
        const bool shown = std::bit_cast<std::array<std::uint8_t, 4>>(any)[3] != 0;
        const bool opaque = std::bit_cast<std::array<std::uint8_t, 4>>(all)[3] == 255;
        if (shown) {
            rows.shownFrom = std::min(rows.shownFrom, row);
            rows.shownTo = row + 1;
        }
        if (!opaque) {
            // The next opaque run can begin below this row at the earliest. Of runs equally long,
            // the first is kept.
            opaqueRunFrom = row + 1;
        } else if (row + 1 - opaqueRunFrom > rows.opaqueTo - rows.opaqueFrom) {
            rows.opaqueFrom = opaqueRunFrom;
            rows.opaqueTo = row + 1;
        }
    }
    // A picture that is clear all through gets an empty span at 0, not one that starts at its
    // height.
    if (rows.shownTo == 0) rows.shownFrom = 0;
    return rows;
}

// The block counts round up, so blocks at the right and lower edges may hold fewer texels and are
// judged by those alone: a picture ten texels wide has three columns, the last of two texels.
OpaqueBlocks::OpaqueBlocks(std::span<const std::uint8_t> rgba, int width, int height, int stride)
    : _columns((width + SIDE - 1) / SIDE), _rows((height + SIDE - 1) / SIDE), _width(width), _height(height) {
    _opaque.assign((static_cast<std::size_t>(_columns) * _rows + 63) / 64, 0);
    // A block is opaque when each of its rows is: a row's texels ANDed block by block, two texels a word, whose
    // alphas are their high bytes.
    static_assert(SIDE == 4, "two words a block row");
    constexpr std::uint64_t ALPHAS = 0xff000000'ff000000;
    const int wholeColumns = width / SIDE;
    std::vector<std::uint64_t> blockRow(static_cast<std::size_t>(_columns));
    for (int row = 0; row < _rows; ++row) {
        std::ranges::fill(blockRow, ~std::uint64_t{0});
        for (int y = row * SIDE; y < std::min(height, (row + 1) * SIDE); ++y) {
            const std::uint8_t* pixel = &rgba[static_cast<std::size_t>(y) * stride * 4];
            for (int column = 0; column < wholeColumns; ++column, pixel += SIDE * 4) {
                std::uint64_t words[2];
                std::memcpy(words, pixel, sizeof words);
                blockRow[column] &= words[0] & words[1];
            }
            // The texels right of the last whole block go one by one, as a read of four would run
            // past the row. Where the width divides evenly the loop does not run, and `blockRow`
            // has no element at `wholeColumns`.
            for (int x = wholeColumns * SIDE; x < width; ++x, pixel += 4) {
                blockRow[wholeColumns] &= pixel[3] == 255 ? ~std::uint64_t{0} : 0;
            }
        }
        for (int column = 0; column < _columns; ++column) {
            if ((blockRow[column] & ALPHAS) != ALPHAS) continue;
            const std::size_t bit = static_cast<std::size_t>(row) * _columns + column;
            _opaque[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
}

// The caller keeps `column` and `row` within the grid; nothing is checked here.
bool OpaqueBlocks::isOpaque(int column, int row) const {
    const std::size_t bit = static_cast<std::size_t>(row) * _columns + column;
    return (_opaque[bit / 64] >> (bit % 64)) & 1;
}

bool OpaqueBlocks::showsOpaque(const Rect& uv) const {
    if (_opaque.empty()) return false;
    const double left = std::min(uv.x, uv.right()) * _width;
    const double right = std::max(uv.x, uv.right()) * _width;
    const double top = std::min(uv.y, uv.top()) * _height;
    const double bottom = std::max(uv.y, uv.top()) * _height;
    // The texels read: a linear sample at a texel's edge reads the one beyond it, clamped to the picture's edge.
    const int fromX = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int toX = std::min(_width, static_cast<int>(std::ceil(right)) + 1);
    const int fromY = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int toY = std::min(_height, static_cast<int>(std::ceil(bottom)) + 1);
    // A `uv` that lies well outside the picture leaves no texels to judge, and counts as not
    // opaque.
    if (fromX >= toX || fromY >= toY) return false;
    // Whole blocks are tested, so a clear texel that no sample reads can still make the answer
    // false. Texels 3 up to but not including 9 take columns 0 to 2.
    for (int row = fromY / SIDE; row <= (toY - 1) / SIDE; ++row) {
        for (int column = fromX / SIDE; column <= (toX - 1) / SIDE; ++column) {
            if (!isOpaque(column, row)) return false;
        }
    }
    return true;
}

std::optional<std::vector<Band>> bandsOf(const RowCoverage& rows, const Rect& uv, const Vec2 (&corners)[4],
                                         double pixelsPerPoint) {
    const auto& [p, q, r, s] = corners;
    const double bottomRow = uv.y * rows.height;
    const double topRow = uv.top() * rows.height;
    // A quad that is turned, slanted or flat, or that shows no height of the picture, is left to
    // be drawn whole; the last two would also divide by zero below.
    if (p.y != q.y || s.y != r.y || p.x != s.x || q.x != r.x || p.y == s.y || bottomRow == topRow) return std::nullopt;
    // Rows to heights on the screen, sorted, within the quad's own.
    const double firstRow = std::min(bottomRow, topRow);
    const double lastRow = std::max(bottomRow, topRow);
    const bool showsNothing = rows.shownTo + MARGIN_ROWS <= firstRow || rows.shownFrom - MARGIN_ROWS >= lastRow;
    if (rows.shownTo == 0 || showsNothing) return std::vector<Band>{};
    // The clamp turns an unbounded row into the quad's own first or last one. The heights are
    // sorted because rows may run up or down the screen.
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

    // With 1000 rows shown upright over heights 0 to 500 at two pixels a point, rows shown from
    // 200 on give heights 0 to 401, and the extra pixel makes that 401.5.
    auto [shownLow, shownHigh] = heights(rows.shownFrom > 0 ? rows.shownFrom - MARGIN_ROWS : -UNBOUNDED,
                                         rows.shownTo < rows.height ? rows.shownTo + MARGIN_ROWS : UNBOUNDED);
    shownLow = shownLow > low ? shownLow - pixel : low;
    shownHigh = shownHigh < high ? shownHigh + pixel : high;
    // The margins go inwards here, as a blended edge must not be drawn as opaque. In the same
    // quad, rows opaque from 400 on give 0 to 299, less a pixel 298.5, and so an opaque band to
    // 298.5 and a blended one from there to 401.5.
    auto [opaqueLow, opaqueHigh] = heights(rows.opaqueFrom > 0 ? rows.opaqueFrom + MARGIN_ROWS : -UNBOUNDED,
                                           rows.opaqueTo < rows.height ? rows.opaqueTo - MARGIN_ROWS : UNBOUNDED);
    opaqueLow = std::max(opaqueLow + (opaqueLow > low ? pixel : 0), shownLow);
    opaqueHigh = std::min(opaqueHigh - (opaqueHigh < high ? pixel : 0), shownHigh);

    // An opaque run outside the quad's rows has both ends clamped to one height, and fails this
    // test too.
    if (rows.opaqueTo == rows.opaqueFrom || opaqueHigh - opaqueLow < LEAST_OPAQUE_PIXELS * pixel) {
        if (shownLow <= low && shownHigh >= high) return std::nullopt;
        return std::vector<Band>{{shownLow, shownHigh, false}};
    }
    // One opaque band over the whole quad would save no pixels, so the quad is left as it is.
    if (opaqueLow <= low && opaqueHigh >= high) return std::nullopt;
    // Neighbouring bands share their edge exactly, from the lowest up, so they neither overlap nor
    // leave a gap.
    std::vector<Band> bands;
    if (opaqueLow > shownLow) bands.push_back({shownLow, opaqueLow, false});
    bands.push_back({opaqueLow, opaqueHigh, true});
    if (shownHigh > opaqueHigh) bands.push_back({opaqueHigh, shownHigh, false});
    return bands;
}

}  // namespace pf
