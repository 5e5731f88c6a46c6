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

namespace test {

GalleryWindow::GalleryWindow() {
    pf::Texture::decodeAheadAtOnce(true);
}

GalleryWindow::~GalleryWindow() {
    pf::Texture::decodeAheadAtOnce(false);
}

std::string saveToGallery(const std::string& name) {
    pf::Engine& engine = pf::Engine::current();
    if (!engine.window()) throw pf::Error("a picture needs an engine with a window");
    const auto file =
        (std::filesystem::path(pf::executableFolder()) / "../../gallery" / (name + ".png")).lexically_normal();
    std::filesystem::create_directories(file.parent_path());
    engine.draw();
    engine.window()->saveScreenshot(file);
    return file;
}

int brightnessAt(const std::string& file, int x, int y) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const pf::Pixels pixels = pf::readPng(bytes.str(), 4096);
    const auto at = pixels.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * pixels.width + x) * 4;
    return std::max({at[0], at[1], at[2]});
}

}  // namespace test
