/*
 * Plays small skeletons written as JSON and checks their poses and events over time, the loading
 * and refusal of their files, and the pixels they leave in an offscreen window. The rig writes the
 * arm's file and picture first, then puts skeletons into the scene with handlers that append to
 * one shared list, so the order of frame events and movement ends can be compared directly.
 * Reported errors gather in the rig until a test takes them. The pixel tests hand the rig a window
 * of their own, and two of them compare variants of one file that should look alike.
 */
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include <array>

#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/skeletons.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A red square on an arm that reaches 100 to the right.
const std::string ARM = R"({"name": "arm", "size": [120, 20],
  "bones": [{"name": "root"},
            {"name": "hand", "parent": "root", "at": [100, 0], "picture": "parts.png", "rect": [0, 0, 20, 20]}],
  "movements": [{"name": "swing", "aliases": ["attack1"], "frames": 60, "events": [[30, "hit"], [0, "begin"]],
                 "tracks": {"root": {"turn": [[0, 0], [60, 180]]}}},
                {"name": "stand", "frames": 30, "loop": true, "tracks": {"hand": {"alpha": [[0, 1], [20, 0]]}}}]})";

// Replaces only the first occurrence, in a copy of the text. The searched text must occur in it:
// otherwise find gives npos and replace throws std::out_of_range.
std::string armWith(const std::string& from, const std::string& to) {
    return std::string(ARM).replace(ARM.find(from), from.size(), to);
}

struct SkeletonRig : test::EngineRig {
    explicit SkeletonRig(Window* window = nullptr) : EngineRig(window) {
        // The picture is 40 wide and the hand's rect takes its left 20 columns, the red half. Blue
        // in a drawing would mean that the wrong part was cut out.
        writePicture("parts.png", 40, 20, {colors::Red, colors::Blue});
        engine.files().write("arm.json", ARM);
    }

    std::shared_ptr<Skeleton> show(const std::string& file = "arm.json") {
        auto skeleton = scene->add<Skeleton>(file);
        // Both handlers write to the same list, so a test sees how events and ends interleave. An
        // end carries the name that was passed to play, which may be an alias.
        skeleton->setMovementHandler([this](MovementEvent event, const std::string& name) {
            heard.push_back((event == MovementEvent::Complete ? "end " : "loop ") + name);
        });
        skeleton->setFrameHandler([this](const std::string& event) { heard.push_back(event); });
        return skeleton;
    }

    std::vector<std::string> heard;
};

struct SkeletonTest : testing::Test, SkeletonRig {
    // A test that provokes errors must take them itself before it ends, or it fails here.
    void TearDown() override { EXPECT_THAT(errors.take(), IsEmpty()); }
};

TEST_F(SkeletonTest, AMovementTurnsItsBonesAndEndsOnce) {
    const auto arm = show();
    arm->play("attack1");
    // Half a second is 30 of the 60 frames, so the turn stands at 90 of 180 degrees and the hand
    // has swung from (100, 0) to (0, -100). Its 20 by 20 square is centred there, which puts the
    // box's corner at (-10, -110).
    run(0.5);
    EXPECT_NEAR(arm->poseBox().x, -10, 1e-3);
    EXPECT_NEAR(arm->poseBox().y, -110, 1e-3);
    // Stops one frame short of the end. The file lists "hit" before "begin", yet they are heard in
    // the order of their frames.
    run(0.5 - FRAME_SECONDS);
    EXPECT_THAT(heard, ElementsAre("begin", "hit"));
    engine.step();
    EXPECT_FALSE(arm->isPlaying());
    // Running on must neither repeat the end nor move the pose: the hand stays at (-100, 0), its
    // box starting at -110.
    run(2);
    EXPECT_THAT(heard, ElementsAre("begin", "hit", "end attack1"));
    EXPECT_NEAR(arm->poseBox().x, -110, 1e-3);
}

TEST_F(SkeletonTest, TheCallerMayOverrideLoopingAndSpeed) {
    const auto arm = show();
    arm->playIndex(1);
    // One second is 60 frames, two rounds of the 30 that "stand" has. The file makes it loop,
    // until PLAY_ONCE overrides that.
    run(1);
    arm->play("stand", Skeleton::PLAY_ONCE);
    run(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("loop stand", "loop stand", "end stand"));

    arm->setSpeed(2);
    arm->play("swing", Skeleton::LOOP_FOREVER);
    // At double speed 0.6 seconds cover 72 frames: "hit" at 30, the loop at 60 and "begin" again
    // at once. The second "hit" would come at 90.
    run(0.6);
    EXPECT_THAT(heard, ElementsAre("begin", "hit", "loop swing", "begin"));
}

TEST_F(SkeletonTest, PausingHoldsTheFrameAndACloneGoesOnUnheard) {
    const auto arm = show();
    arm->play("swing");
    // Jumping to frame 40 passes over "hit" at 30 without sounding it, and "begin" stays unheard
    // too.
    arm->gotoAndPause(40);
    run(1);
    EXPECT_EQ(arm->currentFrame(), 40);

    const auto copy = arm->cloneAs<Skeleton>();
    scene->addChild(copy);
    // The clone takes over the movement, the frame and the pause, so it needs resume to play its
    // last 20 frames. It does not take over the handlers, hence the empty list.
    copy->resume();
    run(1);
    EXPECT_EQ(copy->currentFrame(), 60);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, HandlersMayPlayOnOrRemoveTheNode) {
    // A weak pointer leaves the scene as the owner, so that removal from it really destroys the
    // node.
    std::weak_ptr<Skeleton> arm = show();
    arm.lock()->setFrameHandler([&](const std::string&) { arm.lock()->play("stand", Skeleton::PLAY_ONCE); });
    arm.lock()->setMovementHandler([&](MovementEvent, const std::string& name) {
        // The handler replaces itself and drops its node while it is still running, then uses its
        // captures and the name. The caller must therefore keep the handler and the name alive
        // until the call returns.
        arm.lock()->setMovementHandler({});
        arm.lock()->removeFromParent();
        heard.push_back(name);
    });
    arm.lock()->play("swing");
    engine.step(5);
    EXPECT_THAT(heard, IsEmpty());
    run(1);
    EXPECT_THAT(heard, ElementsAre("stand"));
    EXPECT_TRUE(arm.expired());
}

// An unknown movement or a missing file still reports an end, even when asked to loop forever, so
// that callers who wait for the end are not left hanging.
TEST_F(SkeletonTest, WhatCannotBePlayedIsReportedAndStillEnds) {
    show()->play("fly", Skeleton::LOOP_FOREVER);
    show("none.json")->play("stand");
    EXPECT_THAT(errors.take(), testing::UnorderedElementsAre(HasSubstr("\"fly\""), HasSubstr("none.json")));
    run(1);
    EXPECT_THAT(heard, ElementsAre("end fly", "end stand"));
}

TEST_F(SkeletonTest, ABrokenFileIsReportedByName) {
    for (const std::string& text :
         {std::string(), std::string("[]"), ARM.substr(0, 150), armWith(R"("parent": "root")", R"("parent": "hand")"),
          armWith("[0, 0, 20, 20]", "[30, 0, 20, 20]"), armWith("[100, 0]", "[1e300, 0]"), armWith("[100, 0]", "7"),
          armWith(R"("frames": 60)", R"("frames": 0)"), armWith(R"({"root": {)", R"({"tail": {)"),
          armWith("[[0, 0], [60, 180]]", "[[60, 0], [0, 180]]"),
          armWith("[0, 0, 20, 20]", R"([0, 0, 20, 20], "ink": [4, 4, 17, 2])")}) {
        // Every text goes under the same file name, and each must be reported anew, exactly once.
        // Some cases fail only on their numbers: a rect from 30 that is 20 wide passes the
        // picture's 40, and ink from 4 that is 17 wide passes the rect's 20.
        engine.files().write("bad.json", text);
        EXPECT_FALSE(show("bad.json")->isLoaded()) << text;
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("bad.json"))) << text;
    }
    EXPECT_EQ(engine.draw().quads, 0);
}

TEST_F(SkeletonTest, LoadingLaterTakesAFrameForEachNewFile) {
    // The first "arm" in the text is the skeleton's own name, by which the store finds it, apart
    // from the file name.
    engine.files().write("leg.json", armWith(R"("arm")", R"("leg")"));
    auto& store = engine.service<Skeletons>();
    for (const std::string file : {"arm.json", "arm.json", "leg.json"}) {
        store.loadLater(file, [this, file](double) { heard.push_back(file); });
    }
    // Nothing is loaded within the call itself; the work waits for the engine's steps.
    EXPECT_EQ(store.named("arm"), nullptr);
    engine.step();
    EXPECT_THAT(heard, ElementsAre("arm.json"));
    // The second request for arm.json finds it loaded and costs no frame, so leg.json is read in
    // the same step. The callbacks keep the order of the requests.
    engine.step();
    EXPECT_THAT(heard, ElementsAre("arm.json", "arm.json", "leg.json"));

    // This node holds on to the leg's data, which is what keeps it through the purge; nothing uses
    // the arm.
    const auto leg = make<Skeleton>(store.named("leg"));
    store.purgeUnused();
    EXPECT_FALSE(store.isLoaded("arm.json"));
    EXPECT_TRUE(store.isLoaded("leg.json"));
}

TEST(SkeletonPixelsTest, ItIsDrawnMirroredTintedAndFaded) {
    Window window({.offscreen = true});
    SkeletonRig rig(&window);
    const auto arm = rig.show();
    arm->setPosition(300, 300);
    // Mirroring moves the hand from 300 + 100 to 300 - 100, where the pixel is read.
    arm->setScaleX(-1);
    arm->setColor({128, 255, 255});
    rig.engine.draw();
    EXPECT_EQ(window.pixelAt({200, 300}), Color(128, 0, 0));

    arm->play("stand");
    // Alpha falls from 1 to 0 over 20 frames, so frame 10 shows half of the tinted red: 128 / 2 =
    // 64 over black.
    arm->gotoAndPause(10);
    rig.engine.draw();
    EXPECT_NEAR(window.pixelAt({200, 300}).r, 64, 1);
}

/// A spot of colours in a 40 by 30 picture, clear but for its rows 9 to 16 and columns 12 to 25.
void writeSpot(test::EngineRig& rig) {
    Pixels pixels{40, 30};
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 12 && x <= 25 && y >= 9 && y <= 16;
            const auto shade = static_cast<std::uint8_t>(inside ? 40 + 12 * x : 0);
            pixels.rgba.insert(pixels.rgba.end(), {shade, static_cast<std::uint8_t>(inside ? 250 - 15 * y : 0),
                                                   static_cast<std::uint8_t>(inside ? 90 : 0),
                                                   static_cast<std::uint8_t>(inside ? 128 + 8 * y : 0)});
        }
    }
    savePng(pixels, rig.folder.path() + "spot.png");
}

// The argument lands inside the bone's object, so it must be empty or begin with a comma. The
// uneven turn, zoom, pivot and flipped scale make texels fall between pixels, where a small shift
// of the quad would show.
std::string spotWith(const std::string& ink) {
    return R"({"name": "spot", "bones": [{"name": "root", "turn": 33, "zoom": [1.7, 1.3]},
        {"name": "spot", "parent": "root", "at": [3.3, -2.1], "picture": "spot.png", "rect": [0, 0, 40, 30],
         "pivot": [0.37, 0.61], "scale": [0.9, -1.1])" +
           ink + "}], \"movements\": []}";
}

TEST(SkeletonPixelsTest, OnlyItsPicturesInkIsDrawnAndEachTexelLandsWhereItDid) {
    Window window({.offscreen = true});
    SkeletonRig rig(&window);
    writeSpot(rig);
    rig.engine.files().write("whole.json", spotWith(""));
    // The ink box is one clear texel wider on each side than columns 12 to 25 and rows 9 to 16.
    // Linear sampling blends the spot's edge with those neighbours, so a tighter box would change
    // its rim.
    rig.engine.files().write("ink.json", spotWith(R"(, "ink": [11, 8, 16, 10])"));
    const auto shownBy = [&](const std::string& file) {
        rig.scene->removeAllChildren();
        rig.show(file)->setPosition(200.4, 150.7);
        rig.engine.draw();
        std::vector<Color> shown;
        for (int y = 100; y < 200; ++y) {
            for (int x = 150; x < 250; ++x) shown.push_back(window.pixelAt({x + 0.5, y + 0.5}));
        }
        return shown;
    };
    const auto whole = shownBy("whole.json"), ink = shownBy("ink.json");
    int coloured = 0, apart = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        coloured += whole[i] != Color(0, 0, 0);
        for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
            apart = std::max(apart, std::abs(whole[i].*channel - ink[i].*channel));
        }
    }
    // Keeps the comparison from passing on two black pictures.
    EXPECT_GT(coloured, 200);
    EXPECT_LE(apart, 1);
    EXPECT_THAT(rig.errors.take(), IsEmpty());
}

/// An opaque picture of 40 by 30 whose colours change along both sides, and the same at half its width and height,
/// each texel the mean of the four that it covers.
void writeShades(test::EngineRig& rig) {
    // Results stay within a byte: red reaches 20 + 5 * 39 = 215 and green falls to 240 - 7 * 29 =
    // 37. Plain ints let four of them be summed.
    const auto shade = [](int x, int y) { return std::array<int, 4>{20 + 5 * x, 240 - 7 * y, (x * y) % 200, 255}; };
    Pixels whole{40, 30}, half{20, 15};
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            for (const int channel : shade(x, y)) whole.rgba.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 20; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = shade(2 * x, 2 * y)[channel] + shade(2 * x + 1, 2 * y)[channel] +
                                shade(2 * x, 2 * y + 1)[channel] + shade(2 * x + 1, 2 * y + 1)[channel];
                // Adding 2 rounds to the nearest: the first red is (20 + 25 + 20 + 25 + 2) / 4 =
                // 23, for a mean of 22.5.
                half.rgba.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    savePng(whole, rig.folder.path() + "shades.png");
    savePng(half, rig.folder.path() + "shades_small.png");
}

// The pivot at a corner puts the picture's edge on the node's whole-numbered position, so at half
// size pairs of texels line up with pixels.
std::string shadesWith(const std::string& small) {
    return R"({"name": "shades", "bones": [{"name": "root"},
        {"name": "shades", "parent": "root", "picture": "shades.png", "pivot": [0, 0])" +
           small + R"(}], "movements": []})";
}

TEST(SkeletonPixelsTest, ABoneDrawnAtHalfItsSizeOrLessIsDrawnFromItsSmallPictureInThePlaceOfTheWhole) {
    Window window({.offscreen = true});
    SkeletonRig rig(&window);
    writeShades(rig);
    rig.writePicture("blue.png", 20, 15, {colors::Blue});
    rig.engine.files().write("whole.json", shadesWith(""));
    rig.engine.files().write("small.json", shadesWith(R"(, "small": {"picture": "shades_small.png"})"));
    rig.engine.files().write("blue.json", shadesWith(R"(, "small": {"picture": "blue.png", "rect": [0, 0, 20, 15]})"));
    const auto shownBy = [&](const std::string& file, double scale) {
        rig.scene->removeAllChildren();
        const auto shades = rig.show(file);
        shades->setPosition(200, 150);
        shades->setScale(scale);
        rig.engine.draw();
        std::vector<Color> shown;
        for (int y = 140; y < 180; ++y) {
            for (int x = 190; x < 240; ++x) shown.push_back(window.pixelAt({x + 0.5, y + 0.5}));
        }
        return shown;
    };
    // At half the size a linear sample of the whole reads the mean of the four texels under a pixel.
    const auto whole = shownBy("whole.json", 0.5), small = shownBy("small.json", 0.5);
    int apart = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
            apart = std::max(apart, std::abs(whole[i].*channel - small[i].*channel));
        }
    }
    EXPECT_LE(apart, 1);

    EXPECT_GT(std::ranges::count(shownBy("blue.json", 0.5), colors::Blue), 150);
    EXPECT_EQ(std::ranges::count(shownBy("blue.json", 0.6), colors::Blue), 0);
    EXPECT_THAT(rig.errors.take(), IsEmpty());
}

}  // namespace
}  // namespace pf
