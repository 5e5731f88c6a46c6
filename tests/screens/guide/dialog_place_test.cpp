#include "screens/guide/dialog_place.h"
#include "framework/game/state.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using GuideDialogPlace::Place;

constexpr pf::Size BOX{560, 172};
constexpr Place PREFERRED{{568, 320}, 1};

/// A screen full of small captions but where the box would stand, so that it hides some wherever else it stands.
struct DialogPlaces : test::PlayerTest {
    DialogPlaces() {
        fw::currentState().addToLayer(fw::Layer::Game, page);
        const pf::Rect preferred = GuideDialogPlace::areaOf(BOX, PREFERRED);
        for (double x = 60; x < pf::DESIGN_SIZE.width; x += 140) {
            for (double y = 40; y < pf::DESIGN_SIZE.height; y += 90) {
                const auto caption = page->add<pf::Label>("说明", 20);
                caption->setPosition(x, y);
                if (caption->worldBox().intersects(preferred)) caption->removeFromParent();
            }
        }
        banner->setPosition(PREFERRED.at);
    }

    bool hidesTheBanner(const GuideDialogPlace::Keep& keep = {}) const {
        return GuideDialogPlace::areaOf(BOX, GuideDialogPlace::choose(BOX, PREFERRED, keep))
            .intersects(banner->worldBox());
    }

    pf::NodePtr page = pf::make<pf::Node>();
    std::shared_ptr<pf::Label> banner = page->add<pf::Label>("自动战斗中···", 36);
};

// Where every other place hides captions, the box would rather hide those than a banner of large text, or than a
// figure that the lesson is about; a caption like the others it hides.
TEST_F(DialogPlaces, ABannerAndTheLessonsFiguresWeighMoreThanCaptions) {
    EXPECT_FALSE(hidesTheBanner());
    banner->setFontSize(20);
    EXPECT_TRUE(hidesTheBanner()) << "a caption of the others' size hides least";
    EXPECT_FALSE(hidesTheBanner({.lessonFigures = {banner.get()}}));
}

// A page that fills the screen hides all that lies under it, such as the town under the chapter map: the box may stand
// over what is out of sight.
TEST_F(DialogPlaces, WhatAPageThatFillsTheScreenCoversWeighsNothing) {
    const std::vector<pf::Rect> overCaptions{GuideDialogPlace::areaOf(BOX, {{568, 120}, 1})};
    ASSERT_GT(GuideDialogPlace::leastHidden(overCaptions, {})->hidden, 0);
    const auto page = pf::make<pf::Node>();
    const auto backdrop = page->add<pf::Image>("ui/loading_bg_2.jpg");
    backdrop->setAnchor(pf::anchor::BottomLeft);
    backdrop->setSize(pf::DESIGN_SIZE);
    fw::currentState().addToLayer(fw::Layer::Popup, page);
    EXPECT_EQ(GuideDialogPlace::leastHidden(overCaptions, {})->hidden, 0);
    page->add<pf::Label>("说明", 20)->setPosition(568, 120);
    EXPECT_GT(GuideDialogPlace::leastHidden(overCaptions, {})->hidden, 0) << "what the page itself shows";
}

}  // namespace
}  // namespace gm
