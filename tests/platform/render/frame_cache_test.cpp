// Which draws a kept picture stands for, and that every other draw reaches the window in its order.
#include "platform/render/frame_cache.h"

#include "platform/render/gpu.h"
#include "platform/window/window.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace pf {
namespace {

using testing::ElementsAre;

/// Writes down what reaches the window: a call by its version ("within" when it is clipped), "keep" for a picture kept
/// in a new texture, "keep in N" for one kept in the Nth texture, "show N" for the picture in the Nth, and "clear" for
/// an area cleared, "part of N" for an area of the picture in the Nth; "keep area" and "area of N" for a picture of an
/// area of the window, kept and copied back in part.
struct Recorder : FrameCache::Window {
    std::vector<std::string> seen;
    std::vector<std::shared_ptr<int>> pictures;
    FrameCache* cache = nullptr;
    bool keeps = false;       ///< Whether the window keeps its pixels between frames.
    std::vector<Rect> parts;  ///< The areas of every "part of".

    void draw(const DrawCall& call) override {
        const bool whole = call.pipeline.clip == Rect{{}, DESIGN_SIZE};
        seen.push_back(std::to_string(call.version) + (whole ? "" : " within"));
    }
    std::shared_ptr<void> keep(std::shared_ptr<void> into) override {
        // As the GPU layer's: keeping changes a texture, before which whatever is held is drawn.
        if (cache) cache->release();
        seen.push_back(into ? "keep in " + std::to_string(*static_cast<int*>(into.get())) : "keep");
        if (into) return into;
        pictures.push_back(std::make_shared<int>(static_cast<int>(pictures.size())));
        return pictures.back();
    }
    void show(void* picture) override { seen.push_back("show " + std::to_string(*static_cast<int*>(picture))); }
    void showPart(void* picture, const Rect& area) override {
        seen.push_back("part of " + std::to_string(*static_cast<int*>(picture)));
        parts.push_back(area);
    }
    void clear(const Rect&) override { seen.push_back("clear"); }
    std::shared_ptr<void> keepArea(std::shared_ptr<void> into, const Rect&) override {
        if (cache) cache->release();
        seen.push_back(into ? "keep area in " + std::to_string(*static_cast<int*>(into.get())) : "keep area");
        if (into) return into;
        pictures.push_back(std::make_shared<int>(static_cast<int>(pictures.size())));
        return pictures.back();
    }
    void showArea(void* picture, const Rect&, const Rect&) override {
        seen.push_back("area of " + std::to_string(*static_cast<int*>(picture)));
    }
    bool keepsPixels() const override { return keeps; }
};

/// A call whose quads cover the design area `cover` times over, told apart by its version.
DrawCall call(std::uint64_t version, double cover = 1, Pipeline pipeline = {}) {
    DrawCall made{.version = version, .pipeline = pipeline};
    const float height = static_cast<float>(DESIGN_SIZE.height);
    for (double left = cover; left > 0; left -= 1) {
        const float width = static_cast<float>(DESIGN_SIZE.width * std::min(left, 1.0));
        made.vertices.insert(
            made.vertices.end(),
            {{0, 0, 0, 0, {}, {}}, {width, 0, 1, 0, {}, {}}, {width, height, 1, 1, {}, {}}, {0, height, 0, 1, {}, {}}});
    }
    return made;
}

/// A call of one quad over `box`.
DrawCall placed(std::uint64_t version, const Rect& box) {
    const auto left = static_cast<float>(box.x), right = static_cast<float>(box.right());
    const auto bottom = static_cast<float>(box.y), top = static_cast<float>(box.top());
    return {.vertices = {{left, bottom, 0, 0, {}, {}},
                         {right, bottom, 1, 0, {}, {}},
                         {right, top, 1, 1, {}, {}},
                         {left, top, 0, 1, {}, {}}},
            .version = version};
}

class FrameCacheTest : public testing::Test {
protected:
    /// Draws one frame of these calls and answers what reached the window.
    std::vector<std::string> frame(const std::vector<DrawCall>& calls) {
        window.seen.clear();
        cache.begin({{}, {1136, 640}});
        for (const DrawCall& each : calls) cache.draw(each);
        cache.end();
        return window.seen;
    }

    FrameCacheTest() { window.cache = &cache; }

    Recorder window;
    FrameCache cache{window};
};

TEST_F(FrameCacheTest, AFrameThatBeginsAsTheTwoBeforeDrawsAndKeepsThemOnceAndThenShowsTheirPicture) {
    // The first two cover the design area one and a half times.
    const DrawCall sky = call(1), houses = call(2, 0.5);
    EXPECT_THAT(frame({sky, houses, call(10)}), ElementsAre("1", "2", "10"));
    EXPECT_THAT(frame({sky, houses, call(11)}), ElementsAre("1", "2", "11"));
    EXPECT_THAT(frame({sky, houses, call(12)}), ElementsAre("1", "2", "keep", "12"));
    EXPECT_THAT(frame({sky, houses, call(13)}), ElementsAre("show 0", "13"));
    EXPECT_EQ(cache.picturesKept(), 1u);
}

TEST_F(FrameCacheTest, ACallThatDiffersAndOverlapsALaterOneOfThePicturesHasAllDrawnInTheirOrder) {
    const DrawCall sky = call(1), hills = call(2), houses = call(3);
    frame({sky, hills, houses});
    frame({sky, hills, houses});
    frame({sky, hills, houses});
    EXPECT_THAT(frame({sky, hills, call(4), houses}), ElementsAre("1", "2", "4", "3"));
    EXPECT_EQ(cache.picturesKept(), 0u);
    // The calls that the two frames before share are kept afresh.
    EXPECT_THAT(frame({sky, hills, call(5)}), ElementsAre("1", "2", "5"));
    // In the texture of the picture that went.
    EXPECT_THAT(frame({sky, hills, call(6)}), ElementsAre("1", "2", "keep in 0", "6"));
    EXPECT_THAT(frame({sky, hills, call(7)}), ElementsAre("show 0", "7"));
    // A frame that ends before all of a picture's calls came draws them, and the picture goes.
    EXPECT_THAT(frame({sky}), ElementsAre("1"));
    EXPECT_EQ(cache.picturesKept(), 0u);
}

TEST_F(FrameCacheTest, ACallThatDiffersAmongThePicturesIsDrawnOverItAndAgainWithinItsBoxUnderLaterOnes) {
    // A cloud drifts in front of the sky and behind nothing else: the hills lie to its right.
    const double width = DESIGN_SIZE.width, height = DESIGN_SIZE.height;
    const DrawCall sky = call(1), hills = placed(2, {{width / 2, 0}, {width / 2, height}});
    const auto cloud = [&](std::uint64_t version, double across) {
        return placed(version, {{across, height / 2}, {100, 50}});
    };
    EXPECT_THAT(frame({sky, cloud(10, 0), hills}), ElementsAre("1", "10", "2"));
    EXPECT_THAT(frame({sky, cloud(11, 10), hills}), ElementsAre("1", "11", "2"));
    EXPECT_THAT(frame({sky, cloud(12, 20), hills}), ElementsAre("1", "2", "keep", "12"));
    EXPECT_THAT(frame({sky, cloud(13, 30), hills}), ElementsAre("show 0", "13"));
    EXPECT_THAT(frame({sky, hills}), ElementsAre("show 0"));
    // Behind the hills: within the cloud's box the sky, the cloud and the hills are drawn again, from a clear box.
    EXPECT_THAT(frame({sky, cloud(14, width / 2 - 50), hills}),
                ElementsAre("show 0", "clear", "1 within", "14 within", "2 within"));
    // A cloud as large as half the window is not drawn again within its box: everything is drawn in its order.
    const DrawCall storm = placed(15, {{width / 4, 0}, {width / 2, height}});
    EXPECT_THAT(frame({sky, storm, hills}), ElementsAre("1", "15", "2"));
    EXPECT_EQ(cache.picturesKept(), 0u);
}

TEST_F(FrameCacheTest, FramesWhoseCloudLiesBehindLaterCallsFromTheFirstKeepThemToo) {
    const double width = DESIGN_SIZE.width, height = DESIGN_SIZE.height;
    const DrawCall sky = call(1), hills = placed(2, {{width / 2, 0}, {width / 2, height}});
    const auto cloud = [&](std::uint64_t version, double across) {
        return placed(version, {{across, height / 2}, {100, 50}});
    };
    frame({sky, cloud(10, width / 2), hills});
    frame({sky, cloud(11, width / 2 + 10), hills});
    EXPECT_THAT(frame({sky, cloud(12, width / 2 + 20), hills}),
                ElementsAre("1", "2", "keep", "clear", "1 within", "12 within", "2 within"));
    EXPECT_THAT(frame({sky, cloud(13, width / 2 + 30), hills}),
                ElementsAre("show 0", "clear", "1 within", "13 within", "2 within"));
}

TEST_F(FrameCacheTest, CloudsFarApartAndACrowdUnderTheHudLeaveTheMapToThePicture) {
    // Two clouds of one call drift behind the hills, each drawn again within a box of its own; a crowd that moves in
    // every frame lies under a piece of the HUD that does not, and the picture ends before it.
    const double width = DESIGN_SIZE.width, height = DESIGN_SIZE.height;
    const DrawCall sky = call(1), hills = call(2), hud = placed(50, {{0, 0}, {100, 100}});
    const auto clouds = [&](std::uint64_t version, double across) {
        DrawCall both = placed(version, {{across, height / 2}, {100, 50}});
        const DrawCall other = placed(version, {{across + width / 2, height / 2}, {100, 50}});
        both.vertices.insert(both.vertices.end(), other.vertices.begin(), other.vertices.end());
        return both;
    };
    const auto crowd = [&](std::uint64_t version) { return placed(version, {{0, 0}, {width, height / 2}}); };
    frame({sky, clouds(10, 0), hills, crowd(20), hud});
    EXPECT_THAT(frame({sky, clouds(11, 10), hills, crowd(21), hud}), ElementsAre("1", "11", "2", "21", "50"));
    EXPECT_THAT(frame({sky, clouds(12, 20), hills, crowd(22), hud}),
                ElementsAre("1", "2", "keep", "clear", "1 within", "12 within", "2 within", "clear", "1 within",
                            "12 within", "2 within", "22", "50"));
    EXPECT_THAT(frame({sky, clouds(13, 30), hills, crowd(23), hud}),
                ElementsAre("show 0", "clear", "1 within", "13 within", "2 within", "clear", "1 within", "13 within",
                            "2 within", "23", "50"));
}

/// One call of quads over `boxes`, in their order.
DrawCall quads(std::uint64_t version, const std::vector<Rect>& boxes) {
    DrawCall made{.version = version};
    for (const Rect& box : boxes) {
        const DrawCall one = placed(version, box);
        made.vertices.insert(made.vertices.end(), one.vertices.begin(), one.vertices.end());
    }
    return made;
}

TEST_F(FrameCacheTest, AFewQuadsThatMoveInTheCallAfterThePicturesLeaveItsStillOnesToAPictureAbove) {
    // The map, and the HUD's call over it: a bar, a figure that sways and a button that lies over it.
    const double width = DESIGN_SIZE.width;
    const DrawCall sky = call(1), hills = call(2);
    const auto hud = [&](double across) {
        return quads(50, {{{0, 0}, {width, 100}}, {{across, 200}, {40, 80}}, {{across, 260}, {100, 40}}});
    };
    frame({sky, hills, hud(100)});
    frame({sky, hills, hud(101)});
    EXPECT_THAT(frame({sky, hills, hud(102)}), ElementsAre("1", "2", "keep", "50"));
    EXPECT_THAT(frame({sky, hills, hud(103)}), ElementsAre("show 0", "50"));
    // The quads alike in the last two frames are drawn over the map's picture and kept in a second one, and within the
    // box around the figure and the button, which moved, the map's picture is copied and the quads there drawn.
    EXPECT_THAT(frame({sky, hills, hud(104)}), ElementsAre("show 0", "50", "keep", "show 1", "part of 0", "50 within"));
    EXPECT_TRUE(cache.keepsAPictureAbove());
    // Later frames copy it instead of the map's.
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("show 1", "part of 0", "50 within"));
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("show 1", "part of 0", "50 within"));
    // A crowd walks: its quads lie in too many boxes, and the call is drawn whole over the map's picture.
    std::vector<Rect> crowd{{{0, 0}, {width, 100}}};
    for (int each = 0; each < 20; ++each) crowd.push_back({{50.0 * each, 400}, {20, 20}});
    EXPECT_THAT(frame({sky, hills, quads(50, crowd)}), ElementsAre("show 0", "50"));
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("show 1", "part of 0", "50 within"));
    // Another picture's texture, or a call of another kind after the map, leaves it be.
    EXPECT_THAT(frame({sky, hills, quads(51, {{{0, 0}, {width, 100}}})}), ElementsAre("show 0", "51"));
    EXPECT_TRUE(cache.keepsAPictureAbove());
}

TEST_F(FrameCacheTest, AWindowThatKeepsItsPixelsTakesThePictureAboveOnlyWhereTheFramesBeforeWroteOverIt) {
    window.keeps = true;
    const double width = DESIGN_SIZE.width;
    const DrawCall sky = call(1), hills = call(2);
    const auto hud = [&](double across) {
        return quads(50, {{{0, 0}, {width, 100}}, {{across, 200}, {40, 80}}, {{across, 260}, {100, 40}}});
    };
    for (double across = 100; across < 104; ++across) frame({sky, hills, hud(across)});
    // Once kept, the picture above is what the window holds: only the box around what moves is written.
    EXPECT_THAT(frame({sky, hills, hud(104)}), ElementsAre("show 0", "50", "keep", "part of 0", "50 within"));
    // The figure moves a point: of the picture above, only the strip that its box left is copied back, a pixel wide.
    window.parts.clear();
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("part of 1", "part of 0", "50 within"));
    EXPECT_EQ(window.parts.front(), Rect(102, 198, 1, 104));
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("part of 0", "50 within"));
    // A frame drawn whole over the map's picture, or a viewport written otherwise, leaves the next to copy it whole.
    std::vector<Rect> crowd{{{0, 0}, {width, 100}}};
    for (int each = 0; each < 20; ++each) crowd.push_back({{50.0 * each, 400}, {20, 20}});
    EXPECT_THAT(frame({sky, hills, quads(50, crowd)}), ElementsAre("show 0", "50"));
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("show 1", "part of 0", "50 within"));
    cache.viewportWritten();
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("show 1", "part of 0", "50 within"));
    // So does a window that does not keep them.
    window.keeps = false;
    EXPECT_THAT(frame({sky, hills, hud(105)}), ElementsAre("show 1", "part of 0", "50 within"));
}

TEST_F(FrameCacheTest, TheCallsAfterThePicturesStandInThePictureAboveTogether) {
    // A quad with an effect among the HUD's, a bar, parts its call in three: the HUD, the bar and a panel after it.
    const double width = DESIGN_SIZE.width;
    const DrawCall sky = call(1), hills = call(2), panel = placed(52, {{500, 0}, {500, 100}});
    // Its buttons are too many for the HUD to lie among the map's calls as a cloud does.
    const auto hud = [&](double across) {
        std::vector<Rect> boxes{{{0, 0}, {width, 100}}, {{across, 200}, {40, 80}}, {{across, 260}, {100, 40}}};
        for (int each = 0; each < 5; ++each) boxes.push_back({{20 + 150.0 * each, 500}, {40, 40}});
        return quads(50, boxes);
    };
    const auto bar = [&](double length) { return placed(51, {{200, 1}, {length, 2}}); };
    frame({sky, hills, hud(100), bar(100), panel});
    frame({sky, hills, hud(101), bar(100), panel});
    EXPECT_THAT(frame({sky, hills, hud(102), bar(100), panel}), ElementsAre("1", "2", "keep", "50", "51", "52"));
    EXPECT_THAT(frame({sky, hills, hud(103), bar(100), panel}), ElementsAre("show 0", "50", "51", "52"));
    EXPECT_THAT(frame({sky, hills, hud(104), bar(100), panel}),
                ElementsAre("show 0", "50", "51", "52", "keep", "show 1", "part of 0", "50 within"));
    // The bar and the panel lie in the picture above: only the box around what moved is drawn again.
    EXPECT_THAT(frame({sky, hills, hud(105), bar(100), panel}), ElementsAre("show 1", "part of 0", "50 within"));
    // The bar grows: a box of its own, in which each call is drawn again in its order.
    EXPECT_THAT(frame({sky, hills, hud(105), bar(110), panel}),
                ElementsAre("show 1", "part of 0", "part of 0", "50 within", "50 within", "51 within"));
    // A call less after the map is drawn whole, and a mask among them ends those that the picture above may stand for.
    EXPECT_THAT(frame({sky, hills, hud(105), bar(100)}), ElementsAre("show 0", "50", "51"));
    DrawCall masking = placed(60, {{0, 500}, {10, 10}});
    masking.pipeline.stencil = Pipeline::Stencil::Raise;
    EXPECT_THAT(frame({sky, hills, hud(106), bar(100), panel, masking}),
                ElementsAre("show 1", "part of 0", "50 within", "60"));
}

// A bar parts the HUD's call in two of one kind: within a box in which both move and the bar has nothing, their quads
// are drawn in one call, and where the bar has one too, each in its order.
TEST_F(FrameCacheTest, ABoxDrawsTheQuadsOfCallsOfOneKindInOneCallWhereNoCallBetweenThemLiesInIt) {
    const double width = DESIGN_SIZE.width;
    const DrawCall sky = call(1), hills = call(2);
    const auto drawn = [&](double across, double length) {
        std::vector<Rect> boxes{{{0, 0}, {width, 100}}, {{across, 200}, {40, 80}}};
        for (int each = 0; each < 5; ++each) boxes.push_back({{20 + 150.0 * each, 500}, {40, 40}});
        return frame({sky, hills, quads(50, boxes), placed(51, {{200, 1}, {length, 2}}),
                      quads(50, {{{across + 20, 220}, {40, 40}}, {{600, 110}, {500, 100}}})});
    };
    for (double across = 100; across < 105; ++across) drawn(across, 100);
    EXPECT_THAT(drawn(105, 100), ElementsAre("show 1", "part of 0", "50 within"));
    // The bar's own box holds the HUD's wide quad too.
    EXPECT_THAT(drawn(106, 110),
                ElementsAre("show 1", "part of 0", "part of 0", "50 within", "51 within", "50 within"));
}

TEST_F(FrameCacheTest, APanelThatScrollsOverTheHudLeavesTheHudToThePictureAboveAndJoinsItOnceStill) {
    const double width = DESIGN_SIZE.width;
    const DrawCall sky = call(1), hills = call(2);
    const auto hud = [&](double across) {
        std::vector<Rect> boxes{{{0, 0}, {width, 100}}, {{across, 200}, {40, 80}}};
        for (int each = 0; each < 5; ++each) boxes.push_back({{20 + 150.0 * each, 500}, {40, 40}});
        return quads(50, boxes);
    };
    // A list's rows, too many to draw again one by one when they scroll.
    const auto list = [&](double scrolled) {
        std::vector<Rect> rows;
        for (int each = 0; each < 20; ++each) rows.push_back({{50.0 * each, 400 + scrolled}, {20, 20}});
        return quads(70, rows);
    };
    frame({sky, hills, hud(100), list(0)});
    frame({sky, hills, hud(101), list(1)});
    frame({sky, hills, hud(102), list(2)});
    frame({sky, hills, hud(103), list(3)});
    EXPECT_THAT(frame({sky, hills, hud(104), list(4)}),
                ElementsAre("show 0", "50", "keep", "show 1", "part of 0", "50 within", "70"));
    EXPECT_THAT(frame({sky, hills, hud(105), list(5)}), ElementsAre("show 1", "part of 0", "50 within", "70"));
    // The list stops: once the picture above has stood for a while, it is kept again with the list.
    for (std::int64_t each = 0; each < FrameCache::ABOVE_LEAST_FRAMES; ++each) frame({sky, hills, hud(105), list(5)});
    EXPECT_THAT(frame({sky, hills, hud(106), list(5)}), ElementsAre("show 1", "part of 0", "50 within"));
}

TEST_F(FrameCacheTest, ShadowsThatACrowdOutweighsAreNotKeptAboveTheMap) {
    const DrawCall sky = call(1), hills = call(2);
    // Two shadows stand and one moves; every figure of the crowd over them moves.
    const auto shadows = [&](double across) {
        return quads(40, {{{0, 0}, {20, 10}}, {{300, 0}, {20, 10}}, {{across, 50}, {20, 10}}});
    };
    const auto crowd = [&](double across) {
        std::vector<Rect> figures;
        for (int each = 0; each < 20; ++each) figures.push_back({{across + 55.0 * each, 300}, {40, 120}});
        return quads(70, figures);
    };
    for (int each = 0; each < 4; ++each) frame({sky, hills, shadows(100 + each), crowd(each)});
    EXPECT_THAT(frame({sky, hills, shadows(104), crowd(4)}), ElementsAre("show 0", "40", "70"));
    EXPECT_FALSE(cache.keepsAPictureAbove());
}

TEST_F(FrameCacheTest, ACallWhosePixelsChangedKeepsItsPictureAboveAgainAtOnceButNotInEveryFrame) {
    // The HUD's page takes a glyph for a label, and a new version of its pixels; the bar's quads are as they were.
    const double width = DESIGN_SIZE.width;
    const DrawCall sky = call(1), hills = call(2);
    const auto hud = [&](std::uint64_t version, double across) {
        return quads(version, {{{0, 0}, {width, 100}}, {{across, 200}, {40, 80}}});
    };
    for (int each = 0; each < 5; ++each) frame({sky, hills, hud(50, 100 + each)});
    ASSERT_TRUE(cache.keepsAPictureAbove());
    for (std::int64_t each = 0; each < FrameCache::ABOVE_LEAST_FRAMES; ++each) frame({sky, hills, hud(50, 105)});
    EXPECT_THAT(frame({sky, hills, hud(60, 106)}),
                ElementsAre("show 0", "60", "keep in 1", "show 1", "part of 0", "60 within"));
    EXPECT_THAT(frame({sky, hills, hud(60, 107)}), ElementsAre("show 1", "part of 0", "60 within"));
    // Pixels that change again soon after are drawn whole, and kept again once they stay for a frame.
    EXPECT_THAT(frame({sky, hills, hud(61, 108)}), ElementsAre("show 0", "61"));
    EXPECT_THAT(frame({sky, hills, hud(61, 109)}),
                ElementsAre("show 0", "61", "keep in 1", "show 1", "part of 0", "61 within"));
}

TEST_F(FrameCacheTest, ACloudUnderThePictureAboveIsDrawnAgainOverAPictureOfWhatLiesUnderIt) {
    const double width = DESIGN_SIZE.width, height = DESIGN_SIZE.height;
    const DrawCall sky = call(1), hills = placed(2, {{width / 2, 0}, {width / 2, height}});
    const auto cloud = [&](std::uint64_t version, double across) {
        return placed(version, {{across, height / 2}, {100, 50}});
    };
    const auto hud = [&](double across) { return quads(50, {{{0, 0}, {width, 100}}, {{across, 200}, {40, 80}}}); };
    frame({sky, cloud(10, 0), hills, hud(0)});
    frame({sky, cloud(11, 10), hills, hud(1)});
    frame({sky, cloud(12, 20), hills, hud(2)});
    frame({sky, cloud(13, 30), hills, hud(3)});
    // The picture above holds the HUD's bar, and not the cloud. For a second the cloud's box is drawn again from a
    // clear one; then within a band around it the sky, which lies
    // under it, is drawn from a clear band and kept, and within the box that band is copied, and the cloud and the
    // HUD drawn over it.
    EXPECT_THAT(frame({sky, cloud(14, 40), hills, hud(4)}), ElementsAre("show 0", "50", "keep", "show 1", "part of 0",
                                                                        "clear", "1 within", "14 within", "50 within"));
    EXPECT_THAT(frame({sky, cloud(15, 50), hills, hud(5)}),
                ElementsAre("show 1", "part of 0", "clear", "1 within", "15 within", "50 within"));
    // A frame that draws the HUD's call whole, as one whose page took a new glyph does, leaves the second as it is.
    for (std::int64_t each = 2; each < FrameCache::FLOOR_LEAST_FRAMES; ++each) {
        const double across = 5 + static_cast<double>(each % 2);
        frame({sky, cloud(15, 50), hills, each == 10 ? quads(51, {{{0, 0}, {width, 100}}}) : hud(across)});
    }
    EXPECT_THAT(
        frame({sky, cloud(15, 50), hills, hud(5)}),
        ElementsAre("clear", "1 within", "keep area", "show 1", "area of 2", "part of 0", "15 within", "50 within"));
    EXPECT_TRUE(cache.keepsAFloor());
    EXPECT_THAT(frame({sky, cloud(16, 60), hills, hud(6)}),
                ElementsAre("show 1", "area of 2", "part of 0", "16 within", "50 within"));
    // Out of the band: drawn again from a clear box, until the band has been kept for a second; then a band of the same
    // size is kept around it, in the same texture.
    const double beyond = 60 + 2 * FrameCache::FLOOR_REACH_ACROSS;
    EXPECT_THAT(frame({sky, cloud(17, beyond), hills, hud(7)}),
                ElementsAre("show 1", "part of 0", "clear", "1 within", "17 within", "50 within"));
    for (std::int64_t each = 0; each < FrameCache::FLOOR_LEAST_FRAMES; ++each) {
        frame({sky, cloud(18, beyond), hills, hud(8 + static_cast<double>(each % 2))});
    }
    EXPECT_THAT(frame({sky, cloud(19, beyond), hills, hud(7)}),
                ElementsAre("show 1", "area of 2", "part of 0", "19 within", "50 within"));
}

TEST_F(FrameCacheTest, APanelOverTheSceneLeavesItsPictureForWhenThePanelCloses) {
    const DrawCall sky = call(1), hills = call(2), panel = call(20, 2);
    frame({sky, hills});
    frame({sky, hills});
    frame({sky, hills});
    EXPECT_THAT(frame({panel, call(21)}), ElementsAre("20", "21"));
    frame({panel, call(22)});
    EXPECT_THAT(frame({panel, call(23)}), ElementsAre("20", "keep", "23"));
    EXPECT_THAT(frame({panel}), ElementsAre("show 1"));
    EXPECT_THAT(frame({sky, hills, call(3)}), ElementsAre("show 0", "3"));
    EXPECT_EQ(cache.picturesKept(), 2u);

    // A third scene takes the place and the texture of the one shown least recently: the panel.
    const DrawCall other = call(30, 2);
    frame({other});
    frame({other});
    EXPECT_THAT(frame({other}), ElementsAre("30", "keep in 1"));
    EXPECT_THAT(frame({panel}), ElementsAre("20"));
    EXPECT_THAT(frame({sky, hills}), ElementsAre("show 0"));
}

TEST_F(FrameCacheTest, APictureNotShownForAsLongAsATextureThatWentIsKeptGoes) {
    const DrawCall sky = call(1, 2), panel = call(2, 2);
    frame({sky});
    frame({sky});
    frame({sky});
    for (std::int64_t each = 0; each < Gpu::KEPT_FRAMES; ++each) frame({panel, call(100 + each)});
    EXPECT_THAT(frame({sky}), ElementsAre("show 0"));
    for (std::int64_t each = 0; each <= Gpu::KEPT_FRAMES; ++each) frame({panel, call(200 + each)});
    EXPECT_EQ(cache.picturesKept(), 1u);  // the panel's
    EXPECT_THAT(frame({sky}), ElementsAre("1"));
}

TEST_F(FrameCacheTest, WhatIsHeldIsDrawnInItsOrderBeforeATextureChangesAndThePictureStays) {
    const DrawCall sky = call(1), hills = call(2);
    frame({sky, hills});
    frame({sky, hills});
    frame({sky, hills});
    window.seen.clear();
    cache.begin({{}, {1136, 640}});
    cache.draw(sky);
    EXPECT_TRUE(window.seen.empty());
    cache.release();
    EXPECT_THAT(window.seen, ElementsAre("1"));
    cache.draw(hills);
    cache.end();
    EXPECT_THAT(window.seen, ElementsAre("1", "2"));
    EXPECT_THAT(frame({sky, hills}), ElementsAre("show 0"));
}

TEST_F(FrameCacheTest, APictureStandsForACallWhoseTextureChangedOnlyWhereTheCallSamplesNone) {
    // A page of pictures takes a new one beside those that the sky shows: its version is new, not the sky's texels.
    Window gl({.width = 64, .height = 64, .offscreen = true});
    const std::unique_ptr<GpuTexture> page = gl.gpu().makeTexture(PixelFormat::Rgba, 64, 64, nullptr);
    const auto sky = [&] {
        DrawCall made = call(page->version());
        made.texture = page.get();
        for (Vertex& vertex : made.vertices) vertex.u *= 0.5f;
        return made;
    };
    const DrawCall houses = call(2, 0.5);
    frame({sky(), houses});
    frame({sky(), houses});
    EXPECT_THAT(frame({sky(), houses}), ElementsAre(testing::_, "2", "keep"));

    const std::vector<std::uint8_t> pixels(8 * 8 * 4, 255);
    page->replaceRect(40, 8, 8, 8, pixels.data());
    EXPECT_THAT(frame({sky(), houses}), ElementsAre("show 0"));
    page->replaceRect(24, 8, 8, 8, pixels.data());
    EXPECT_THAT(frame({sky(), houses}), ElementsAre(std::to_string(page->version()), "2"));
}

TEST_F(FrameCacheTest, WhatIsHeldStaysHeldWhileATextureChangesOnlyWhereNoCallHeldSamplesIt) {
    // A panel's first frame writes its glyphs to the page that the scene under it draws from, beside the scene's own.
    Window gl({.width = 64, .height = 64, .offscreen = true});
    const std::unique_ptr<GpuTexture> page = gl.gpu().makeTexture(PixelFormat::Rgba, 64, 64, nullptr);
    DrawCall sky = call(page->version());
    sky.texture = page.get();
    for (Vertex& vertex : sky.vertices) vertex.u *= 0.5f;
    const DrawCall houses = call(2, 0.5);
    frame({sky, houses});
    frame({sky, houses});
    frame({sky, houses});

    window.seen.clear();
    cache.begin({{}, {1136, 640}});
    cache.draw(sky);
    cache.changing(*page, {40, 8, 8, 8});
    EXPECT_TRUE(window.seen.empty());
    cache.draw(houses);
    cache.end();
    EXPECT_THAT(window.seen, ElementsAre("show 0"));

    window.seen.clear();
    cache.begin({{}, {1136, 640}});
    cache.draw(sky);
    cache.changing(*page, {32, 8, 8, 8});  // the texels beside its edge, which a linear sample reads
    EXPECT_THAT(window.seen, ElementsAre(std::to_string(sky.version)));
    cache.draw(houses);
    cache.end();
    EXPECT_THAT(window.seen, ElementsAre(std::to_string(sky.version), "2"));
}

TEST_F(FrameCacheTest, APictureStandsForTheSameQuadsDrawnWithTheShaderOfEffects) {
    // A panel's first quads join the call of the scene's close button, whose piece then takes the longer shader.
    const DrawCall sky = call(1), button = call(2, 0.5);
    frame({sky, button});
    frame({sky, button});
    frame({sky, button});
    DrawCall joined = button;
    joined.mode.withEffects = !button.mode.withEffects;
    EXPECT_THAT(frame({sky, joined, call(3)}), ElementsAre("show 0", "3"));
}

TEST(GpuTextureChanges, TellWhetherTexelsChangedBetweenTwoVersionsAsFarAsTheyReachBack) {
    Window gl({.width = 64, .height = 64, .offscreen = true});
    const std::unique_ptr<GpuTexture> page = gl.gpu().makeTexture(PixelFormat::Rgba, 64, 64, nullptr);
    const std::uint64_t made = page->version();
    const std::vector<std::uint8_t> pixels(8 * 8 * 4, 255);
    page->replaceRect(0, 0, 8, 8, pixels.data());
    const std::uint64_t first = page->version();
    page->replaceRect(32, 32, 8, 8, pixels.data());
    const std::uint64_t second = page->version();
    EXPECT_TRUE(page->unchangedWithin(made, second, std::vector<Rect>{Rect{{16, 16}, {8, 8}}}));
    EXPECT_FALSE(page->unchangedWithin(made, second, std::vector<Rect>{Rect{{4, 4}, {8, 8}}}));
    EXPECT_TRUE(page->unchangedWithin(first, second, std::vector<Rect>{Rect{{4, 4}, {8, 8}}}));
    EXPECT_FALSE(page->unchangedWithin(first, second, std::vector<Rect>{Rect{{36, 36}, {2, 2}}}));
    // Changes it no longer remembers, or of another texture, tell nothing.
    for (int more = 0; more < 40; ++more) page->replaceRect(56, 56, 8, 8, pixels.data());
    EXPECT_FALSE(page->unchangedWithin(made, page->version(), std::vector<Rect>{Rect{{16, 16}, {8, 8}}}));
    EXPECT_FALSE(page->unchangedWithin(made + 1000000, page->version(), std::vector<Rect>{Rect{{16, 16}, {8, 8}}}));
}

TEST_F(FrameCacheTest, MasksSmallDrawsAndAnotherViewportSizeAreNeverStoodFor) {
    const DrawCall masked = call(1, 2, {.stencil = Pipeline::Stencil::Raise});
    const DrawCall small = call(2, 0.5);
    for (int each = 0; each < 4; ++each) {
        EXPECT_THAT(frame({masked, call(3)}), ElementsAre("1", "3"));
    }
    for (int each = 0; each < 4; ++each) {
        EXPECT_THAT(frame({small, small}), ElementsAre("2", "2"));
    }
    EXPECT_EQ(cache.picturesKept(), 0u);

    const DrawCall sky = call(4, 2);
    frame({sky});
    frame({sky});
    frame({sky});
    ASSERT_EQ(cache.picturesKept(), 1u);
    cache.begin({{}, {1920, 1080}});
    EXPECT_EQ(cache.picturesKept(), 0u);

    // Too large for a texture.
    window.seen.clear();
    for (int each = 0; each < 4; ++each) {
        cache.begin({});
        cache.draw(sky);
        cache.end();
    }
    EXPECT_THAT(window.seen, ElementsAre("4", "4", "4", "4"));
}

TEST(DrawCall, IsTheSameOnlyWithTheSamePixelsQuadsAndStates) {
    const DrawCall sky = call(1);
    DrawCall moved = sky;
    moved.vertices[2].x += 0.25f;
    DrawCall clipped = sky;
    clipped.pipeline.clip.height -= 1;
    DrawCall sharp = sky;
    sharp.mode.nearest = true;
    EXPECT_EQ(sky, call(1));
    EXPECT_NE(sky, call(2));
    EXPECT_NE(sky, moved);
    EXPECT_NE(sky, clipped);
    EXPECT_NE(sky, sharp);
    DrawCall beyond = call(1);
    for (Vertex& corner : beyond.vertices) corner.x += static_cast<float>(DESIGN_SIZE.width / 2);
    EXPECT_DOUBLE_EQ(call(1, 2.5).area(), 2.5 * DESIGN_SIZE.width * DESIGN_SIZE.height);
    EXPECT_DOUBLE_EQ(beyond.area(), DESIGN_SIZE.width * DESIGN_SIZE.height / 2);
}

}  // namespace
}  // namespace pf
