/*
 * Measures where a picture has visible pixels and turns that into node boxes inside the portrait.
 * The constructor adds ten hidden nodes; outline() gets the current picture's boxes from
 * drawnBands(), which reads the file on the first request and afterwards answers from _known, and
 * scales them to the portrait's size. Nothing here watches the portrait, so outline() has to run
 * again after its picture, size or flip changes.
 */
#include "screens/plot/portrait_shape.h"

#include <algorithm>

#include "framework/runtime.h"
#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "platform/render/image.h"
#include "platform/render/image_files.h"
#include "platform/widgets/image.h"

namespace gm::Plugin {

namespace {

/// Bands a picture: a figure narrows from its shoulders to its head within a band or two.
constexpr int BANDS = 10;
/// An alpha below this is a glow or a shadow, which leaves what lies under it readable.
constexpr std::uint8_t DRAWN_ALPHA = 64;
constexpr int LONGEST_SIDE = 2048;

}  // namespace

std::vector<pf::Rect> drawnBandsOf(const pf::Pixels& picture, int count) {
    std::vector<pf::Rect> bands(count);
    // Rounded up so that the last rows are not dropped: 95 rows in 10 bands give 10 each and 5 in
    // the last, while 12 rows give 2 each and leave four bands empty. `count` must be above zero.
    const int rows = (picture.height + count - 1) / count;
    for (int band = 0; band < count && rows > 0; ++band) {
        int left = picture.width, right = -1, top = -1, bottom = -1;
        for (int row = band * rows; row < std::min(picture.height, (band + 1) * rows); ++row) {
            const std::uint8_t* pixel = picture.rgba.data() + std::size_t(row) * picture.width * 4;
            for (int column = 0; column < picture.width; ++column, pixel += 4) {
                if (pixel[3] < DRAWN_ALPHA) continue;
                left = std::min(left, column);
                right = std::max(right, column);
                if (top < 0) top = row;
                bottom = row;
            }
        }
        // Rows count down from the top but boxes up from the bottom: in a height of 100, rows 12
        // to 19 become y 80 and height 8.
        if (right >= 0) bands[band] = pf::Rect(left, picture.height - 1 - bottom, right - left + 1, bottom - top + 1);
    }
    return bands;
}

PortraitShape::PortraitShape(std::shared_ptr<pf::Image> portrait) : _portrait(std::move(portrait)) {
    for (int band = 1; band <= BANDS; ++band) {
        auto node = std::make_shared<pf::Node>();
        node->setName("shape" + std::to_string(band));
        node->setVisible(false);
        _portrait->addChild(node);
        _bands.push_back(std::move(node));
    }
}

void PortraitShape::outline() {
    const std::vector<pf::Rect>& drawn = drawnBands(_portrait->picture());
    const pf::Size picture = _portrait->pictureSize();
    const pf::Size shown = _portrait->size();
    for (std::size_t band = 0; band < _bands.size(); ++band) {
        pf::Node& node = *_bands[band];
        const bool draws = band < drawn.size() && !drawn[band].isEmpty() && !picture.isEmpty();
        node.setVisible(draws);
        if (!draws) continue;
        const double sx = shown.width / picture.width, sy = shown.height / picture.height;
        const pf::Rect& box = drawn[band];
        // Mirroring swaps the margins: in a picture 200 wide, a box at 30 that is 50 wide moves to
        // 120.
        const double x = _portrait->isFlippedX() ? picture.width - box.x - box.width : box.x;
        node.setAnchor({0, 0});
        node.setPosition(x * sx, box.y * sy);
        node.setSize({box.width * sx, box.height * sy});
    }
}

const std::vector<pf::Rect>& PortraitShape::drawnBands(const std::string& picture) {
    if (const auto known = _known.find(picture); known != _known.end()) return known->second;
    std::vector<pf::Rect> bands;
    if (const auto bytes = fw::Runtime::current().files().read(picture)) {
        pf::guarded("portrait " + picture, [&] { bands = drawnBandsOf(pf::readPng(*bytes, LONGEST_SIDE), BANDS); });
    }
    // A failed read is stored too, as no boxes, so it is not tried again. Later insertions into
    // the map leave the returned reference valid.
    return _known.emplace(picture, std::move(bands)).first->second;
}

}  // namespace gm::Plugin
