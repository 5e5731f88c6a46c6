// Pictures for people to look at: an offscreen window, and the folder build/gallery that its frames are saved to.
#pragma once

#include <string>

#include "platform/geometry/geometry.h"
#include "platform/window/window.h"

namespace pf {
class Label;
}

namespace test {

/// Derive from it before the fixture that takes `&window`, so that the window outlives the engine. Its pictures come
/// out the same from run to run: what waits for a worker's decoding, as a view that opens waits to show until its
/// pictures are decoded, waits as long in each run.
struct GalleryWindow {
    GalleryWindow();
    ~GalleryWindow();
    GalleryWindow(const GalleryWindow&) = delete;
    GalleryWindow& operator=(const GalleryWindow&) = delete;

    pf::Window window{{.offscreen = true}};
};

/// Draws a frame of the current engine, which must have a window, and saves it as build/gallery/`name`.png.
/// Answers the file's full path.
std::string saveToGallery(const std::string& name);

/// The brightest channel, of 255, of the saved picture's pixel at (x, y), counted from the top left.
int brightnessAt(const std::string& file, int x, int y);

/// The darkest pixel, as its brightest channel of 255, of the saved picture within a box of design points.
int darkestIn(const std::string& file, const pf::Rect& box);

/// The brightest pixel, as above.
int brightestIn(const std::string& file, const pf::Rect& box);

/// The darkest pixel, as above, of the saved picture within the label's text as it stands on screen.
int darkestInText(const std::string& file, const pf::Label& label);

}  // namespace test
