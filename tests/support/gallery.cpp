/*
 * Saves frames of the current engine as PNG files and measures brightness in them. The measuring
 * functions read the file back from disk on each call, so they judge what was saved and not the
 * live scene. Boxes come in design points counted from the bottom and are turned into pixels
 * counted from the top.
 */
#include "support/gallery.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/render/image_files.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"

namespace test {

GalleryWindow::GalleryWindow() {
    // The switch belongs to all textures, not to this window, so the destructor has to turn it
    // back.
    pf::Texture::decodeAheadAtOnce(true);
}

GalleryWindow::~GalleryWindow() {
    pf::Texture::decodeAheadAtOnce(false);
}

namespace {

pf::Pixels readPicture(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return pf::readPng(bytes.str(), 4096);
}

int brightnessOf(const pf::Pixels& pixels, int x, int y) {
    // Four bytes a pixel, row after row; alpha is left out. The caller keeps x and y within the
    // picture.
    const auto at = pixels.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * pixels.width + x) * 4;
    return std::max({at[0], at[1], at[2]});
}

/// The pixel of the box that `better` prefers, as its brightest channel of 255.
template <class Better>
int pickIn(const std::string& file, const pf::Rect& box, int start, Better better) {
    const pf::Pixels pixels = readPicture(file);
    // The scale comes from the width and serves both directions. For a design 640 high at scale 2,
    // a box from y 100 up to 150 covers pixel rows 980 to 1079. A box that covers no pixel gives
    // back `start`.
    const double scale = pixels.width / pf::DESIGN_SIZE.width;
    int picked = start;
    for (int y = static_cast<int>((pf::DESIGN_SIZE.height - box.top()) * scale);
         y < static_cast<int>((pf::DESIGN_SIZE.height - box.y) * scale); ++y) {
        for (int x = static_cast<int>(box.x * scale); x < static_cast<int>(box.right() * scale); ++x) {
            picked = better(picked, brightnessOf(pixels, x, y));
        }
    }
    return picked;
}

}  // namespace

std::string saveToGallery(const std::string& name) {
    pf::Engine& engine = pf::Engine::current();
    if (!engine.window()) throw pf::Error("a picture needs an engine with a window");
    // Starts from the executable's folder, so the working directory doesn't matter.
    const auto file =
        (std::filesystem::path(pf::executableFolder()) / "../../gallery" / (name + ".png")).lexically_normal();
    // The name may contain folders of its own, which are created here too.
    std::filesystem::create_directories(file.parent_path());
    // Draws first, so that changes made since the last step are in the picture.
    engine.draw();
    engine.window()->saveScreenshot(file);
    return file;
}

int brightnessAt(const std::string& file, int x, int y) {
    return brightnessOf(readPicture(file), x, y);
}

int darkestIn(const std::string& file, const pf::Rect& box) {
    return pickIn(file, box, 255, [](int a, int b) { return std::min(a, b); });
}

int brightestIn(const std::string& file, const pf::Rect& box) {
    return pickIn(file, box, 0, [](int a, int b) { return std::max(a, b); });
}

int darkestInText(const std::string& file, const pf::Label& label) {
    const pf::Rect box = label.worldBox();
    // Takes the width of the text instead of the label's box, which may be wider; the text is
    // taken to begin at the box's left edge.
    return darkestIn(file, {box.x, box.y, label.textSize().width, box.height});
}

}  // namespace test
