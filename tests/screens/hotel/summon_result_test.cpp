#include "framework/game/state.h"
#include "model/hotel/hotel_routes.h"
#include "platform/widgets/panel.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct SummonResult : test::TownGalleryTest {};

// The draw's names take the places of the summon screen's own captions: what lies under the result must not show
// through, or its words run into the names ("经验精华" over "召唤", "一星灵魂石" beside a faint "召唤").
TEST_F(SummonResult, TheResultHidesTheScreenBeneath) {
    const auto white = fw::currentState().getLayer(fw::Layer::Game)->add<pf::Panel>(pf::DESIGN_SIZE);
    white->setBackgroundColor(pf::colors::White);
    EXTRACT_AWARD_VIEW.open({.summon = {1, SummonType::ST_ONCE}, .costValue = 250, .items = {{302001, 2}}});
    step(2);
    const std::string picture = test::saveToGallery("Hotel.summon_over_white");
    EXPECT_LE(test::brightnessAt(picture, 20, 20), 2) << "of 255 beneath";
}

}  // namespace
}  // namespace gm
