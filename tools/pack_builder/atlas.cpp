/*
 * Paints a set of named pictures and packs them into one sheet, with a property list that says
 * where each lies. makeSheet() paints the frames in the order of their names, packAtlas() gives
 * each a place and copies it there with a border, and frameEntry() writes the places down.
 * Pictures and places are matched by position alone, so both must keep the order of the map.
 */
#include "atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "encoding.h"
#include "painters.h"

namespace art {
namespace {

/// Around each picture, filled with copies of its edge so that filtering never picks up a neighbour.
constexpr double BORDER = 1;

// The place is the picture without its border. The padded source repeats the edge pixels without
// end, so filling just the grown box is what keeps them off the neighbours.
void copyWithBorder(Canvas& atlas, const Canvas& picture, const Box& place) {
    cairo_set_source_surface(atlas.cr(), picture.surface(), place.x, place.y);
    cairo_pattern_set_extend(cairo_get_source(atlas.cr()), CAIRO_EXTEND_PAD);
    cairo_fill(atlas.rect(place.inset(-BORDER)).cr());
}

std::string escaped(const std::string& text) {
    std::string xml;
    // In the text of an element these two characters are the ones that would be read as markup.
    for (const char c : text) xml += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return xml;
}

/// The smallest box of a picture's pixels that holds every one that is not clear, in whole pixels; empty for a clear
/// picture.
Box inkOf(const Canvas& picture) {
    const std::uint32_t* pixels = picture.pixels();
    // Right and bottom lie one past the last pixel: a single one at (3, 5) gives left 3 and right
    // 4, so a width of 1. Starting from the opposite edges lets the first pixel found set all
    // four.
    int left = picture.width(), right = 0, top = picture.height(), bottom = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The top eight bits are the alpha, so a black pixel counts as ink and a fully clear
            // one does not.
            if ((pixels[y * picture.width() + x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    // Still crossed over, so no pixel was found.
    if (left >= right) return {};
    return {double(left), double(top), double(right - left), double(bottom - top)};
}

/// A frame's entry: its place, and its ink where that leaves out some of it.
std::string frameEntry(const std::string& name, const Box& place, const Canvas& picture) {
    // Doubled braces are literal ones in the format: the result reads {{x,y},{w,h}}, in pixels of
    // the sheet.
    std::string entry = fmt::format("<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string>",
                                    escaped(name), place.x, place.y, place.w, place.h);
    // Ink lies inside its picture, so equal sizes mean the same box and comparing the corners is
    // unnecessary. Its position counts from the picture's corner, not the sheet's.
    if (const Box ink = inkOf(picture); ink.w != place.w || ink.h != place.h) {
        entry += fmt::format("<key>ink</key><string>{{{{{},{}}},{{{},{}}}}}</string>", ink.x, ink.y, ink.w, ink.h);
    }
    return entry + "</dict>\n";
}

}  // namespace

// Sets the pictures in rows, tallest first, so that the first of a row decides its height and
// little is wasted below the others. Places come back in the order of the pictures given, not in
// the order of packing.
Atlas packAtlas(const std::vector<Canvas>& pictures) {
    double area = 0, widest = 0;
    for (const auto& picture : pictures) {
        const Box cell = picture.box().inset(-BORDER);
        area += cell.w * cell.h;
        widest = std::max(widest, cell.w);
    }
    // A little wider than a square of the same area, and never narrower than the widest cell. Four
    // pictures of 10 x 10 take cells of 12 x 12, 576 in all: 24 * 1.1 rounds up to 27, so two fit
    // in a row and the sheet becomes 24 x 24.
    const double width = std::max(widest, std::ceil(std::sqrt(area) * 1.1));
    std::vector<std::size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Stable, so pictures of equal height keep their order and the same input gives the same
    // sheet.
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t i) { return pictures[i].height(); });

    std::vector<Box> places(pictures.size());
    Point next;
    double right = 0, bottom = 0;
    for (const std::size_t i : tallestFirst) {
        const Box cell = pictures[i].box().inset(-BORDER);
        // The row is full, so the next one begins under the lowest cell so far.
        if (next.x + cell.w > width) next = {0, bottom};
        // Moved in by the border, which the cell includes on each side.
        places[i] = pictures[i].box().moved(next.x + BORDER, next.y + BORDER);
        next.x += cell.w;
        right = std::max(right, next.x);
        bottom = std::max(bottom, next.y + cell.h);
    }
    // No wider than its longest row: every column costs memory when the sheet is drawn.
    Canvas atlas({right, bottom});
    for (std::size_t i = 0; i < pictures.size(); ++i) copyWithBorder(atlas, pictures[i], places[i]);
    return {atlas, places};
}

Files makeSheet(const std::string& path, const std::map<std::string, std::string>& frameLines) {
    std::vector<Canvas> pictures;
    for (const auto& [name, line] : frameLines) {
        try {
            pictures.push_back(paintPicture(line));
        } catch (const RecipeError& error) {
            // The painter sees just the recipe line, so the frame's name is added here. One bad
            // frame ends the whole sheet.
            throw RecipeError(name + ": " + error.what());
        }
    }
    const Atlas atlas = packAtlas(pictures);
    const auto texture = std::filesystem::path(path).replace_extension(".png");
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    auto place = atlas.places.begin();
    auto picture = pictures.begin();
    // Walks the same map as the painting loop, which is what pairs each name with its own place
    // and picture.
    for (const auto& [name, line] : frameLines) xml += frameEntry(name, *place++, *picture++);
    xml += fmt::format(
        "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>{}</string></dict>\n</dict></plist>\n",
        escaped(texture.filename()));
    // The sheet names its texture without a folder, so the two files belong side by side.
    return {{path, xml}, {texture, encodePng(atlas.picture)}};
}

}  // namespace art
