#include "framework/game/state.h"
#include "model/dungeons/dungeons_routes.h"
#include "platform/widgets/panel.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct CardFlipCover : test::TownGalleryTest {};

// The cards come after a stage, whose figures and names stand where the player's big picture is: they must not show
// through it.
TEST_F(CardFlipCover, TheCardsHideTheScreenBeneath) {
    const auto white = fw::currentState().getLayer(fw::Layer::Game)->add<pf::Panel>(pf::DESIGN_SIZE);
    white->setBackgroundColor(pf::colors::White);
    TURN_REWARD_VIEW.open({20501, 3, {{302001, 3}, {1, 5000}}});
    step(2);
    const std::string picture = test::saveToGallery("TurnRewardView.over_white");
    EXPECT_LE(test::brightnessAt(picture, 20, 20), 2) << "of 255 beneath";
}

}  // namespace
}  // namespace gm
