#include "model/team/team_routes.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/label.h"
#include "support/app/town_test.h"
#include "support/gallery.h"
#include "tables/t_partner_template_table.h"

namespace gm {
namespace {

struct TeamCheerNames : test::TownGalleryTest {};

// A name takes its quality's colour, and the first quality is white: on the list's light cards it needs dark ink
// around it, or a new player's first heroes read white on cream.
TEST_F(TeamCheerNames, AWhiteQualityNameReadsOnItsCard) {
    openAllSystems();
    const auto hero = addHero(11, 601001, "lv: 30 quality: 1");
    ASSERT_TRUE(hero->abilitytpl);
    TEAM_CHEER_VIEW.open();
    step(1.5);
    const std::string picture = test::saveToGallery("Team.cheer_white_names");
    const auto name = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen(hero->abilitytpl->name));
    ASSERT_TRUE(name);
    EXPECT_LE(test::darkestInText(picture, *name), 100) << "the name's box holds only light pixels";
}

}  // namespace
}  // namespace gm
