#include "screens/guide/guide_pictures.h"

#include <algorithm>
#include <cmath>

#include "framework/game/state.h"
#include "platform/widgets/image.h"
#include "platform/widgets/panel.h"
#include "screens/guide/girl_view.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using namespace GuideResourceFactory;

/// A 200 x 100 target whose centre is at (500, 300).
struct GuidePointers : test::PlayerTest {
    GuidePointers() {
        fw::currentState().addToLayer(fw::Layer::Game, page);
        target->setAnchor(pf::anchor::Center);
        target->setPosition(500, 300);
    }

    std::shared_ptr<pf::Image> pointer(std::string_view kind) {
        auto image = createGuideRes(kind, *target, "center");
        if (image) page->addChild(image);
        return image;
    }

    pf::NodePtr page = pf::make<pf::Node>();
    std::shared_ptr<pf::Panel> target = page->add<pf::Panel>(pf::Size{200, 100});
};

TEST_F(GuidePointers, EachKindStandsAtItsPlaceOfTheTarget) {
    struct Case {
        std::string_view kind;
        pf::Vec2 at;
        bool flippedX, flippedY;
        double rotation;
    };
    const Case cases[] = {
        {"popLeftTop", {600, 250}, false, true, 0},     {"popRightTop", {400, 250}, true, true, 0},
        {"popRightBottom", {400, 350}, true, false, 0}, {"popTop", {500, 250}, false, true, 0},
        {"popBottom", {500, 350}, false, false, 0},     {"arrowLeft", {600, 300}, false, false, 90},
        {"arrowRight", {400, 300}, false, false, -90},  {"handRight", {500, 300}, false, false, 0},
        {"handLeft", {500, 300}, true, false, 0},       {"H_handRight", {400, 300}, false, false, 120},
        {"handUp", {500, 250}, false, false, 30},       {"handDown", {500, 350}, false, false, 215},
    };
    for (const Case& each : cases) {
        const auto image = pointer(each.kind);
        ASSERT_TRUE(image) << each.kind;
        EXPECT_EQ(image->position(), each.at) << each.kind;
        EXPECT_EQ(image->isFlippedX(), each.flippedX) << each.kind;
        EXPECT_EQ(image->isFlippedY(), each.flippedY) << each.kind;
        EXPECT_DOUBLE_EQ(image->rotation(), each.rotation) << each.kind;
    }
}

// A hand's drawn finger lies at the edge of the disc that it fills, back from the corner pinned on the target; a hand
// at a side may also press in until that finger lies on the target's middle or a quarter past it, and there stand a
// quarter of the way along the side too.
TEST_F(GuidePointers, AHandAtASideMayPressInUntilItsFingerLiesOnTheTarget) {
    const auto hand = pointer("handDown");
    const pf::Vec2 finger = fingerOf(*hand) - hand->position();
    EXPECT_NEAR(finger.length(), hand->width() / 2 * (std::sqrt(2.0) - 72.0 / 88), 1);
    EXPECT_GT(finger.y, 0) << "above the corner, which stands on the target's top";
    const auto shifts = pointerShifts("handDown", target->size(), finger);
    const auto has = [&](pf::Vec2 shift) {
        return std::ranges::any_of(shifts, [&](pf::Vec2 each) { return each.distanceTo(shift) < 1e-6; });
    };
    for (const double depth : {50.0, 75.0}) {
        EXPECT_TRUE(has({0, -depth})) << "the corner " << depth << " in";
        EXPECT_TRUE(has({0, -depth - finger.y})) << "the finger " << depth << " in";
        EXPECT_TRUE(has({50, -depth - finger.y})) << "a quarter along";
    }
    EXPECT_EQ(pointerShifts("handDown", target->size()).size() + 10, shifts.size());
    EXPECT_EQ(pointerShifts("arrowBottom", target->size(), finger).size(), 2u) << "an arrow only moves along its side";
}

TEST_F(GuidePointers, MidBubblesNeverFadeAndCornerBubblesBlinkEveryFourSeconds) {
    const auto top = pointer("popTop");
    const auto corner = pointer("popLeftBottom");
    const auto hand = pointer("handRight");
    EXPECT_EQ(top->opacity(), 255);
    EXPECT_EQ(corner->opacity(), 0);
    EXPECT_EQ(hand->opacity(), 0);
    step(1);
    EXPECT_EQ(top->opacity(), 255);
    EXPECT_EQ(corner->opacity(), 255);
    EXPECT_EQ(hand->opacity(), 255);
    step(2.8);  // 3.8 s: fading out
    EXPECT_LT(corner->opacity(), 255);
    EXPECT_EQ(top->opacity(), 255);
    step(0.4);  // 4.2 s: fading in again
    EXPECT_GT(corner->opacity(), 0);
    EXPECT_LT(corner->opacity(), 255);
}

TEST_F(GuidePointers, AnUnknownKindOrPointIsReportedAndMakesNoPicture) {
    EXPECT_FALSE(pointer("popSomewhere"));
    expectReport("no pointer popSomewhere");
    EXPECT_FALSE(createGuideRes("handRight", *target, "middle"));
    expectReport("no pointer handRight at middle");
}

TEST_F(GuidePointers, APopGrowsItsNodeAndThenCallsBack) {
    int calls = 0;
    GuideTweenScale::pop(nullptr, [&] { ++calls; });
    step(0.3);
    EXPECT_EQ(calls, 0) << "no node, no call";

    GuideTweenScale::pop(target, [&] { ++calls; });
    EXPECT_DOUBLE_EQ(target->scale(), 0);
    EXPECT_EQ(target->opacity(), 0);
    step(0.3);
    EXPECT_DOUBLE_EQ(target->scale(), 1);
    EXPECT_EQ(target->opacity(), 255);
    EXPECT_EQ(calls, 1);
}

// Cut down to its words, the box keeps its centre, and holds the girl, her name and every word, the name apart from
// the words; made whole again, it is as it was made.
TEST_F(GuidePointers, TheGirlsBoxCutToItsWordsStillHoldsThem) {
    GirlView girl(page, "第一次召唤不花钱，\n点击#B召唤一次#n！", 400);
    const pf::Rect whole = girl.bg()->worldBox();
    ASSERT_LT(girl.narrowWidth(), whole.width);
    girl.setWidth(girl.narrowWidth());
    const pf::Rect cut = girl.bg()->worldBox();
    EXPECT_EQ(cut.center(), whole.center());
    EXPECT_DOUBLE_EQ(cut.width, girl.narrowWidth());
    const auto& parts = girl.bg()->children();  // the inner panel, the portrait, the name and the words
    ASSERT_EQ(parts.size(), 4u);
    const auto& name = parts.at(2);
    const auto& words = parts.at(3);
    EXPECT_LE(words->worldBox().right(), cut.right() - 24) << "inside the frame";
    EXPECT_GE(words->worldBox().x, name->worldBox().right() + 32) << "apart from the name";
    girl.setWidth(std::nullopt);
    EXPECT_EQ(girl.bg()->worldBox(), whole);
}

TEST_F(GuidePointers, TheGirlsBoxStandsWhereItIsToldAndGoesOnce) {
    GirlView placed(page, "向右", 800);
    EXPECT_EQ(placed.bg()->position(), pf::Vec2(800, 136));
    GirlView byDefault(page, "默认");
    EXPECT_EQ(byDefault.bg()->position(), pf::Vec2(568 - 240, 136));
    GirlView loose(nullptr, "自己放");
    EXPECT_FALSE(loose.bg()->parent());
    loose.finalize();
    placed.finalize();
    placed.finalize();
    EXPECT_FALSE(placed.bg()->parent());
    EXPECT_EQ(byDefault.bg()->parent(), page.get());
}

}  // namespace
}  // namespace gm
