/*
 * Sets up an engine on a temporary folder and writes the pictures that tests load from it. A sheet
 * is a striped picture plus a plist that names each stripe as a frame.
 */
#include "support/engine_rig.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/render/image.h"

namespace pf::test {

EngineRig::EngineRig(Window* window) : engine(FileSystem(folder.path(), {folder.path()}), window) {
    engine.replaceScene(scene);
    // One step, so that the scene is in place before the test begins.
    engine.step();
}

void EngineRig::run(double seconds) {
    // Rounded, so that a product just below a whole number doesn't lose a frame.
    for (long left = std::lround(seconds * FRAMES_PER_SECOND); left > 0; --left) engine.step();
}

void EngineRig::writePicture(const std::string& name, int width, int height, const std::vector<Color>& stripes) {
    Pixels pixels{width, height};
    for (int i = 0; i < width * height; ++i) {
        // With two colours over a width of 10, columns 0 to 4 give index 0 and 5 to 9 give 1.
        const Color color = stripes[i % width * stripes.size() / width];
        pixels.rgba.insert(pixels.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    savePng(pixels, folder.path() + name);
}

void EngineRig::writeSheet(const std::string& stem, int side, const std::vector<Color>& colors) {
    const int count = static_cast<int>(colors.size());
    writePicture(stem + ".png", side * count, side, colors);
    std::string xml = "<plist><dict><key>frames</key><dict>";
    for (int i = 0; i < count; ++i) {
        // Doubled braces print as single ones: frame 2 of side 8 becomes {{16,0},{8,8}}.
        xml += fmt::format("<key>{0}.png</key><dict><key>frame</key><string>{{{{{1},0}},{{{2},{2}}}}}</string></dict>",
                           i, i * side, side);
    }
    xml += fmt::format(
        "</dict><key>metadata</key><dict><key>textureFileName</key><string>{}.png</string></dict></dict></plist>",
        stem.substr(stem.rfind('/') + 1));
    engine.files().write(stem + ".plist", xml);
}

}  // namespace pf::test
