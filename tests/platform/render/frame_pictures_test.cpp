// The frame cache's pictures through a real, offscreen GL context: copied out of the window and back, not drawn.
#include <gmock/gmock.h>

#include "platform/nodes/scene.h"
#include "platform/nodes/sprite.h"
#include "platform/render/gpu.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using namespace colors;

/// Wider and higher than the design size in another ratio: the viewport lies between bars, off the window's corner,
/// and every frame clears the window first.
constexpr Size LETTERBOXED{1236, 700};

struct Sized {
    explicit Sized(Size size)
        : width(static_cast<int>(size.width)),
          height(static_cast<int>(size.height)),
          window({.width = width, .height = height, .offscreen = true}) {}

    int width, height;
    Window window;
};

/// In a letterboxed window, and in one of the design size, which the viewport fills, so that a frame begins with what
/// the one before left in it.
class FramePicturesTest : public testing::TestWithParam<Size>, public Sized, public test::EngineRig {
protected:
    FramePicturesTest() : Sized(GetParam()), EngineRig(&window) {}

    /// Presented, as the window's loop does: a frame may begin from what the one before left.
    std::vector<std::uint8_t> drawnWindow() {
        engine.draw();
        std::vector<std::uint8_t> pixels = window.gpu().read({0, 0, width, height}).rgba;
        window.present();
        return pixels;
    }
};

TEST_P(FramePicturesTest, FramesThatAPictureStandsForShowEveryPixelOfTheWindowAsTheFramesThatDrewThem) {
    ASSERT_TRUE(window.gpu().copiesWindow());
    if (GetParam() == LETTERBOXED) ASSERT_NE(window.gpu().viewport().y, 0);
    scene->add<ColorLayer>(Color(0, 0, 200));
    writePicture("half.png", 10, 10, {Red.withAlpha(128)});
    const auto board = scene->add<Sprite>("half.png");
    board->setPosition({500, 300});
    board->setScale(60);
    // Stripes turned across, so that rows the wrong way up or a row off would show.
    writePicture("rgb.png", 30, 30, {Red, Green, Blue, Yellow, White});
    const auto stripes = scene->add<Sprite>("rgb.png");
    stripes->setPosition({900, 500});
    stripes->setScale(5);
    stripes->setRotation(90);

    const std::vector<std::uint8_t> drawn = drawnWindow();
    for (int frame = 2; frame <= 5; ++frame) EXPECT_TRUE(drawnWindow() == drawn) << "frame " << frame;
    EXPECT_EQ(window.gpu().framePicturesKept(), 1u);

    // A change shows at once, and the frames after it are kept and shown as they were drawn.
    stripes->setPosition({200, 150});
    const std::vector<std::uint8_t> moved = drawnWindow();
    EXPECT_FALSE(moved == drawn);
    for (int frame = 2; frame <= 4; ++frame) EXPECT_TRUE(drawnWindow() == moved) << "frame " << frame;
}

// A list turned a quarter to run down clips to a rectangle that stays upright: without a mask, what it shows is kept in
// the picture as a scene is, and shows the same pixels as the same clip unturned.
TEST_P(FramePicturesTest, AClipTurnedByAQuarterIsKeptAsAnUprightOne) {
    scene->add<ColorLayer>(Color(0, 0, 200));
    writePicture("rgb.png", 30, 30, {Red, Green, Blue, Yellow, White});
    const auto drawnClipped = [&](double rotation) {
        const auto clip = scene->add<Node>();
        clip->setSize({600, 600});
        clip->setAnchor({0.5, 0.5});
        clip->setPosition({568, 320});
        clip->setRotation(rotation);
        clip->setClipsChildren(true);
        const auto stripes = clip->add<Sprite>("rgb.png");
        stripes->setPosition({300, 300});
        stripes->setScale(30);
        stripes->setRotation(-rotation);
        std::vector<std::uint8_t> drawn;
        for (int frame = 1; frame <= 3; ++frame) drawn = drawnWindow();
        clip->removeFromParent();
        return drawn;
    };
    const auto turned = drawnClipped(90);
    EXPECT_EQ(window.gpu().framePicturesKept(), 1u) << "a mask would leave too little to keep";
    EXPECT_TRUE(drawnClipped(0) == turned);
}

// A square sways in the call over the map among quads that stay, one of them over it: a picture of the map and the
// quads that stay stands for them, and around the square the map's picture is copied and the call's quads drawn.
TEST_P(FramePicturesTest, AQuadThatMovesAmongStillOnesOfItsCallShowsTheSamePixelsAsTheFramesThatDrewIt) {
    scene->add<ColorLayer>(Color(0, 0, 200));
    writePicture("half.png", 10, 10, {Red.withAlpha(128)});
    const auto board = scene->add<Sprite>("half.png");
    board->setPosition({500, 300});
    board->setScale(60);
    // In a box of its own, which clips it: a call of its own, after the map's.
    const auto hud = scene->add<Node>();
    hud->setSize(DESIGN_SIZE);
    hud->setClipsChildren(true);
    writePicture("rgb.png", 30, 30, {Red, Green, Blue, Yellow, White});
    const auto stripes = hud->add<Sprite>("rgb.png");
    stripes->setPosition({900, 500});
    stripes->setScale(5);
    const auto square = hud->add<Sprite>("rgb.png");
    square->setScale(2);
    square->setRotation(90);
    const auto over = hud->add<Sprite>("half.png");
    over->setPosition({330, 210});
    over->setScale(4);

    std::vector<std::uint8_t> drawn[2];
    const auto sway = [&](int frame) { square->setPosition({300.0 + 37 * (frame % 2), 200.0 + 11 * (frame % 2)}); };
    for (int frame = 0; frame < 2; ++frame) {
        sway(frame);
        drawn[frame] = drawnWindow();
    }
    EXPECT_FALSE(drawn[0] == drawn[1]);
    for (int frame = 2; frame < 10; ++frame) {
        sway(frame);
        EXPECT_TRUE(drawnWindow() == drawn[frame % 2]) << "frame " << frame;
    }
    EXPECT_TRUE(window.gpu().keepsAFramePictureAbove());
}

// A cloud sways between the sky and the hills, which lie over it, and a square in the call over the map: around the
// cloud a picture of the sky under it is copied, and the cloud, the hills and the call's quads drawn over it.
TEST_P(FramePicturesTest, ACloudUnderLaterCallsShowsTheSamePixelsOverAPictureOfWhatLiesUnderIt) {
    scene->add<ColorLayer>(Color(0, 0, 200));
    writePicture("rgb.png", 30, 30, {Red, Green, Blue, Yellow, White});
    const auto cloud = scene->add<Sprite>("rgb.png");
    cloud->setScale(3);
    cloud->setRotation(90);
    // Each in a box of its own, which clips it: calls of their own.
    const auto hillsBox = scene->add<Node>();
    hillsBox->setSize({DESIGN_SIZE.width, DESIGN_SIZE.height - 1});
    hillsBox->setClipsChildren(true);
    writePicture("half.png", 10, 10, {Red.withAlpha(128)});
    const auto hills = hillsBox->add<Sprite>("half.png");
    hills->setPosition({500, 300});
    hills->setScale(60);
    const auto hud = scene->add<Node>();
    hud->setSize(DESIGN_SIZE);
    hud->setClipsChildren(true);
    const auto stripes = hud->add<Sprite>("rgb.png");
    stripes->setPosition({900, 500});
    stripes->setScale(5);
    const auto square = hud->add<Sprite>("rgb.png");
    square->setScale(2);

    std::vector<std::uint8_t> drawn[2];
    const auto sway = [&](int frame) {
        cloud->setPosition({230.5 + 7 * (frame % 2), 400.25 + 3 * (frame % 2)});
        square->setPosition({700.0 + 37 * (frame % 2), 200.0 + 11 * (frame % 2)});
    };
    for (int frame = 0; frame < 2; ++frame) {
        sway(frame);
        drawn[frame] = drawnWindow();
    }
    for (int frame = 2; frame < 60; ++frame) {
        sway(frame);
        EXPECT_TRUE(drawnWindow() == drawn[frame % 2]) << "frame " << frame;
    }
    EXPECT_TRUE(window.gpu().keepsAFramePictureAbove());
    EXPECT_TRUE(window.gpu().keepsAFrameFloor());
}

INSTANTIATE_TEST_SUITE_P(Windows, FramePicturesTest, testing::Values(LETTERBOXED, DESIGN_SIZE));

}  // namespace
}  // namespace pf
