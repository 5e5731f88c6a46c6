#include "model/core/character_vo.h"
#include "model/star/star_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "support/app/town_test.h"
#include "support/gallery.h"

namespace gm {
namespace {

struct LineUpNames : test::TownGalleryTest {};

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
    EXPECT_LE(test::darkestInText(picture, *name), 100) << "the name's box holds only light pixels";
}

}  // namespace
}  // namespace gm
