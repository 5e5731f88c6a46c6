#include <fstream>
#include <sstream>

#include "framework/game/state.h"
#include "model/hotel/hotel_routes.h"
#include "platform/render/image_files.h"
#include "platform/widgets/panel.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct SummonResult : test::TownGalleryTest {};

/// The brightest channel of the picture's pixel at (x, y), counted from the top left.
int brightnessAt(const std::string& file, int x, int y) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const pf::Pixels pixels = pf::readPng(bytes.str(), 4096);
    const auto at = pixels.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * pixels.width + x) * 4;
    return std::max({at[0], at[1], at[2]});
}

// The draw's names take the places of the summon screen's own captions: what lies under the result must not show
// through, or its words run into the names ("经验精华" over "召唤").
TEST_F(SummonResult, TheResultHidesTheScreenBeneath) {
    const auto white = fw::currentState().getLayer(fw::Layer::Game)->add<pf::Panel>(pf::DESIGN_SIZE);
    white->setBackgroundColor(pf::colors::White);
    EXTRACT_AWARD_VIEW.open({.summon = {1, SummonType::ST_ONCE}, .costValue = 250, .items = {{302001, 2}}});
    step(2);
    const std::string picture = test::saveToGallery("Hotel.summon_over_white");
    EXPECT_LE(brightnessAt(picture, 20, 20), 24) << "of 255 beneath";
}

}  // namespace
}  // namespace gm
