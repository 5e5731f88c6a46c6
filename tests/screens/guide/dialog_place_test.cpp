#include "screens/guide/dialog_place.h"
#include "framework/game/state.h"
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

}  // namespace
}  // namespace gm
