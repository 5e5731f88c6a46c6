#include "framework/game/state.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel.h"
#include "screens/guide/drag_guide_view.h"
#include "screens/guide/girl_view.h"
#include "support/gallery.h"
#include "support/model/model_test.h"
#include "tables/t_guide_task_special_table.h"

namespace gm {
namespace {

constexpr int FRONT_ROW_TASK = 9;  // drags a hero onto board place 2
constexpr int BACK_ROW_TASK = 16;  // onto board place 8

/// A page with a hero of a list at the left, hanging from its top left corner as the rows of a list do, and a place of
/// a board at the right; tests/screens/star plays the guide on the line-up screen itself.
struct DragGuide : test::GalleryWindow, test::PlayerTest {
    DragGuide() : PlayerTest({.window = &window}) {
        fw::currentState().addToLayer(fw::Layer::Game, page);
        hero->setAnchor(pf::anchor::TopLeft);
        hero->setPosition(80, 560);
        place->setAnchor(pf::anchor::BottomLeft);
        place->setPosition(700, 200);
        hero->setBackgroundColor(pf::Color(120, 90, 60));
        place->setBackgroundColor(pf::Color(60, 90, 120));
    }

    static const tables::GuideTaskSpecial& rowOf(int taskId) {
        return tables::get(&tables::GuideTaskSpecial::cfg_task_id, taskId);
    }
    pf::NodePtr hand() const { return pilot::findOnScreen("drag_guide_hand"); }

    pf::NodePtr page = pf::make<pf::Node>();
    std::shared_ptr<pf::Panel> hero = page->add<pf::Panel>(pf::Size{230, 94});
    std::shared_ptr<pf::Panel> place = page->add<pf::Panel>(pf::Size{176, 106});
};

TEST_F(DragGuide, TheHandGoesFromTheHeroToThePlaceAndBackAgain) {
    GuideSlideView guide(page, hero, place, rowOf(FRONT_ROW_TASK));
    ASSERT_TRUE(hand());
    EXPECT_TRUE(showsText("光之精灵"));
    EXPECT_TRUE(showsText("按住英雄，\n把他拖到星阵里\n就能上阵啦！"));
    const pf::Vec2 begin = GuideSlideView::getTargetWorldPos(*hero, "from");
    const pf::Vec2 end = GuideSlideView::getTargetWorldPos(*place, "to");
    EXPECT_EQ(begin, pf::Vec2(80 + 115, 560 - 47));
    EXPECT_EQ(end, pf::Vec2(700 + 88, 200 + 53));
    EXPECT_EQ(hand()->position(), begin);
    EXPECT_EQ(hand()->opacity(), 255) << "the drag guide's hand never fades";

    // At 300 points a second it reaches the place, waits 0.3 s, and jumps back to the hero.
    const double seconds = begin.distanceTo(end) / GuideSlideView::HAND_SPEED;
    step(seconds + 0.15);
    EXPECT_LT(hand()->position().distanceTo(end), 1);
    step(0.17);
    EXPECT_LT(hand()->position().distanceTo(begin), 15);

    guide.finalize();
    EXPECT_FALSE(hand());
    EXPECT_FALSE(showsText("光之精灵"));
    guide.finalize();
}

TEST_F(DragGuide, TheGirlStandsOutOfTheWayOfABackRowPlace) {
    const auto boxX = [&](int taskId) {
        GuideSlideView guide(page, hero, place, rowOf(taskId));
        const auto box = pilot::findOnScreen("guide_girl");
        EXPECT_TRUE(box);
        return box ? box->toWorld(box->size().center()).x : 0.0;
    };
    EXPECT_DOUBLE_EQ(boxX(BACK_ROW_TASK), 568 + 280);
    EXPECT_DOUBLE_EQ(boxX(FRONT_ROW_TASK), 568 - 240);
}

TEST_F(DragGuide, AMissingHeroOrPlaceShowsNothing) {
    for (const auto& [from, to] : {std::pair{pf::NodePtr(hero), pf::NodePtr()}, {pf::NodePtr(), pf::NodePtr(place)}}) {
        GuideSlideView guide(page, from, to, rowOf(FRONT_ROW_TASK));
        EXPECT_FALSE(guide.isShown());
        EXPECT_FALSE(hand());
        EXPECT_FALSE(showsText("光之精灵"));
    }
}

}  // namespace
}  // namespace gm
