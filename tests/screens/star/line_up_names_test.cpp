#include <fstream>
#include <sstream>

#include "model/core/character_vo.h"
#include "model/star/star_routes.h"
#include "pilot/driver/screen.h"
#include "platform/render/image_files.h"
#include "platform/widgets/label.h"
#include "support/app/town_test.h"
#include "support/gallery.h"

namespace gm {
namespace {

struct LineUpNames : test::TownGalleryTest {};

/// The darkest pixel, as its brightest channel of 255, of the saved picture within a box of design points.
int darkestIn(const std::string& file, const pf::Rect& box) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const pf::Pixels pixels = pf::readPng(bytes.str(), 4096);
    const double scale = pixels.width / pf::DESIGN_SIZE.width;
    int darkest = 255;
    for (int y = static_cast<int>((pf::DESIGN_SIZE.height - box.top()) * scale);
         y < static_cast<int>((pf::DESIGN_SIZE.height - box.y) * scale); ++y) {
        for (int x = static_cast<int>(box.x * scale); x < static_cast<int>(box.right() * scale); ++x) {
            const auto at = pixels.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * pixels.width + x) * 4;
            darkest = std::min(darkest, static_cast<int>(std::max({at[0], at[1], at[2]})));
        }
    }
    return darkest;
}

// A name takes its quality's colour, and the first quality is white: on the list's light cards it needs dark ink
// around it, or a new player's protagonist and first hero read white on cream.
TEST_F(LineUpNames, AWhiteQualityNameReadsOnItsCard) {
    openAllSystems();
    ASSERT_EQ(player().quality, 1);
    STAR_MAIN_VIEW.open();
    step(1.5);
    const std::string picture = test::saveToGallery("Star.line_up_white_names");
    const auto name = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen(player().name));
    ASSERT_TRUE(name);
    const pf::Rect box = name->worldBox();
    EXPECT_LE(darkestIn(picture, {box.x, box.y, name->textSize().width, box.height}), 100)
        << "the name's box holds only light pixels";
}

}  // namespace
}  // namespace gm
