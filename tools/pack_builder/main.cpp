// pack_builder: makes the starter pack from the content folder; docs/content.md describes the recipes.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "dice.h"
#include "encoding.h"
#include "pack.h"
#include "painters.h"

namespace {

using namespace art;

constexpr const char* USAGE =
    "usage: pack_builder CONTENT_FOLDER PACK_FOLDER\n"
    "       pack_builder --contact OUT.png PICTURE.png...\n";

Canvas loadPng(const std::string& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    // When reading fails, cairo returns a surface in an error state rather than null, so the
    // status has to be asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + file);
    Canvas canvas(
        {1.0 * cairo_image_surface_get_width(surface.get()), 1.0 * cairo_image_surface_get_height(surface.get())});
    // Copies the pixels to a canvas of the same size, so the surface can be released on return.
    cairo_set_source_surface(canvas.cr(), surface.get(), 0, 0);
    cairo_paint(canvas.cr());
    return canvas;
}

/// The pictures side by side in rows, for looking at many at once.
Canvas contactSheet(const std::vector<std::string>& files) {
    constexpr double WIDTH = 1600, GAP = 8;
    std::vector<std::pair<Canvas, Box>> placed;
    Point next{GAP, GAP};
    double bottom = 0;
    for (const auto& file : files) {
        const Canvas picture = loadPng(file);
        // Two pictures 800 wide do not share a row: the second would start at 816 and end at 1616.
        // The new row starts below the lowest picture so far, not just below the last one.
        if (next.x + picture.width() > WIDTH) next = {GAP, bottom + GAP};
        placed.emplace_back(picture, picture.box().moved(next.x, next.y));
        next.x += picture.width() + GAP;
        bottom = std::max(bottom, next.y + picture.height());
    }
    Canvas sheet({WIDTH, bottom + GAP});
    sheet.rect(sheet.box()).fill(rgb(0x6d7468));
    for (const auto& [picture, place] : placed) sheet.draw(picture, place);
    return sheet;
}

int run(const std::vector<std::string>& arguments) {
    // With no picture named, "--contact" falls through to the check below and normally ends in the
    // usage text.
    if (arguments.size() > 2 && arguments[0] == "--contact") {
        writeBytes(arguments[1], encodePng(contactSheet({arguments.begin() + 2, arguments.end()})));
        return 0;
    }
    if (arguments.size() != 2 || !std::filesystem::is_directory(arguments[0])) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    // On Linux this path is the running program itself, so the hash changes whenever the builder's
    // own code does.
    const PackReport report = buildPack(arguments[0], arguments[1], hashOf(readBytes("/proc/self/exe")));
    for (const auto& fault : report.faults) fmt::print(stderr, "error: {}\n", fault);
    if (report.made > 0) fmt::print("pack_builder: made {}\n", report.made);
    // Faults in recipes do not hide what was made: both are printed, and the exit code is 1. Wrong
    // usage gives 2.
    return report.faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // What is thrown past buildPack's report, such as an unreadable picture, ends here with
        // the same exit code as a fault.
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
