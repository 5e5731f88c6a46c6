#include <algorithm>

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/prompts.h"
#include "model/hotel/hotel_routes.h"
#include "platform/widgets/panel.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

struct SummonResult : test::TownGalleryTest {
    /// Where the node's pictures lie on the screen.
    static pf::Rect drawnBox(const pf::Node& node) {
        pf::Rect box = node.worldBox();
        for (const auto& child : node.children()) {
            const pf::Rect inner = drawnBox(*child);
            if (inner.width <= 0 || inner.height <= 0) continue;
            box = box.width > 0 && box.height > 0 ? box.united(inner) : inner;
        }
        return box;
    }
};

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

// The new hero dashes into his picture with a trail behind him: on black beneath, nothing of it shows outside the
// picture's frame, at any moment of the showcase.
TEST_F(SummonResult, TheNewHerosShowcaseStaysInsideItsPicture) {
    const auto black = fw::currentState().getLayer(fw::Layer::Game)->add<pf::Panel>(pf::DESIGN_SIZE);
    black->setBackgroundColor(pf::colors::Black);
    ACQUIRE_HERO_VIEW.open({.templateId = 601001, .quality = 3});
    const auto frame = fw::getViewByName(ACQUIRE_HERO_VIEW.name)->widget()->findPath("view/frame")->worldBox();
    const pf::Rect rightOfTheFrame{frame.right() + 4, frame.y, pf::DESIGN_SIZE.width - frame.right() - 4, frame.height};
    int brightest = 0;
    for (double time = 0; time < 3; time += 0.1) {
        step(0.1);
        brightest = std::max(brightest, test::brightestIn(test::saveToGallery("Hotel.new_hero_dash"), rightOfTheFrame));
    }
    EXPECT_LE(brightest, 8) << "of 255 right of the frame";
}

// A one-star soul stone drawn: the luck it brings and its gain float as the title has risen, the toast first and the
// gain beside it, and then the card is dealt into the middle: the gain leaves the card clear.
TEST_F(SummonResult, AGainThatFloatsAsTheCardIsDealtLeavesTheCardClear) {
    constexpr int ONE_STAR_SOUL_STONE = 308001;
    EXTRACT_AWARD_VIEW.open(
        {.summon = {1, SummonType::ST_ONCE}, .costValue = 250, .items = {{ONE_STAR_SOUL_STONE, 1}}});
    step(1.15);
    prompts().toast("您获得了1幸运值");
    prompts().gainedItem(ONE_STAR_SOUL_STONE, 1);
    const fw::View& result = *EXTRACT_AWARD_VIEW.find();
    const auto landed = [&] {
        const auto card = result.getLayer()->findDescendant("result_1");  // a single draw's middle slot
        return card && card->actionCount() == 0 ? test::Boxes{{"the card", drawnBox(*card)}} : test::Boxes{};
    };
    EXPECT_THAT(test::expectGainsClearOf(*this, landed, 1.4), testing::ElementsAre("获得一星灵魂石x1"));
    EXPECT_THAT(landed(), testing::SizeIs(1)) << "the card lay in its place while the gain still showed";
}

}  // namespace
}  // namespace gm
