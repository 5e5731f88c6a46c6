#include "support/gallery.h"

#include <filesystem>

#include "platform/base/error.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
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

}  // namespace test
