// Draws through a real, offscreen GL context and reads the pixels back.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "platform/nodes/clip_node.h"
#include "platform/nodes/digit_text.h"
#include "platform/nodes/ripple_node.h"
#include "platform/nodes/shapes.h"
#include "platform/nodes/sprite.h"
#include "platform/nodes/text.h"
#include "platform/render/gpu.h"
#include "platform/render/image.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/text/glyph_atlas.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using namespace colors;

struct Offscreen {
    Window window{{.offscreen = true}};
};

class PixelsTest : public testing::Test, public Offscreen, public test::EngineRig {
protected:
    PixelsTest() : EngineRig(&window) { writePicture("rgb.png", 30, 30, {Red, Green, Blue}); }

    template <class T, class... Args>
    static std::shared_ptr<T> put(Node& parent, Vec2 corner, Args... args) {
        auto node = parent.add<T>(args...);
        node->setAnchor(anchor::BottomLeft);
        node->setPosition(corner);
        return node;
    }

    /// Draws a frame and reads back an area of design points.
    std::vector<std::uint8_t> drawnPixels(const Rect& area) {
        engine.draw();
        const Rect& viewport = window.gpu().viewport();
        const double scale = viewport.height / DESIGN_SIZE.height;
        return window.gpu().read({viewport.origin() + area.origin() * scale, area.size() * scale}).rgba;
    }

    /// Red pictures 1000 pixels wide in the first page: a.png and b.png across its top, 1000 high, and c.png and
    /// d.png under them, `lowerHeight` high, which leave a strip below them of the page's whole width.
    void showTownOfOnePage(int lowerHeight) {
        for (const auto& [name, height] : std::vector<std::pair<const char*, int>>{
                 {"a.png", 1000}, {"b.png", 1000}, {"c.png", lowerHeight}, {"d.png", lowerHeight}}) {
            writePicture(name, 1000, height, {Red});
            put<Sprite>(*scene, Vec2(0, 0), name)->setSize({10, 10});
        }
    }

    /// Shows each blue picture of 1000 by 1000 pixels in turn, as a screen that then closes.
    void showClosedScreens(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            writePicture(name, 1000, 1000, {Blue});
            const auto screen = put<Sprite>(*scene, {100, 0}, name);
            screen->setSize({10, 10});
            expectPixels({{{105, 5}, Blue}});
            screen->removeFromParent();
            run(0.1);
        }
    }

    /// A sheet of one frame, inked.png, 30 pixels wide and that high: clear, red and clear thirds, its ink the middle.
    void loadInkedSheet(int height) {
        writePicture("ui/inked.png", 30, height, {Transparent, Red, Transparent});
        engine.files().write("ui/inked.plist", fmt::format(R"(<plist><dict><key>frames</key><dict><key>inked.png</key>
            <dict><key>frame</key><string>{{{{0,0}},{{30,{0}}}}}</string><key>ink</key><string>{{{{10,0}},{{10,{0}}}}}</string>
            </dict></dict><key>metadata</key><dict><key>textureFileName</key><string>inked.png</string></dict></dict></plist>)",
                                                           height));
        ASSERT_TRUE(engine.pictures().loadSheet("ui/inked.plist"));
    }

    void expectPixels(const std::vector<std::pair<Vec2, Color>>& expected) {
        engine.draw();
        for (const auto& [point, want] : expected) {
            const Color got = window.pixelAt(point);
            EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 4)
                << "at " << point.x << "," << point.y << ": " << +got.r << " " << +got.g << " " << +got.b;
        }
    }
};

TEST_F(PixelsTest, SpritesStretchFlipSliceRepeatAndUncover) {
    put<Sprite>(*scene, {0, 0}, "rgb.png")->setFlippedX(true);
    const auto sliced = put<Sprite>(*scene, {0, 100}, "rgb.png");
    sliced->setNineSlice();
    sliced->setSize({300, 50});
    const auto repeated = put<Sprite>(*scene, {0, 200}, "rgb.png");
    repeated->setFill(Sprite::Fill::Repeat);
    repeated->setSize({95, 50});
    repeated->setRepeatOffset({10, 0});
    put<Sprite>(*scene, {0, 300}, "rgb.png")->setShownPart({0.5, 0, 0.5, 1});
    put<DigitText>(*scene, {0, 400}, "290", "rgb.png", Size(10, 30));

    expectPixels({{{5, 5}, Blue}, {{25, 5}, Red}});
    expectPixels({{{5, 120}, Red}, {{40, 120}, Green}, {{260, 120}, Green}, {{295, 120}, Blue}});
    expectPixels({{{5, 240}, Green}, {{85, 240}, Red}, {{97, 240}, Black}});
    expectPixels({{{12, 305}, Black}, {{17, 305}, Green}, {{25, 305}, Blue}});
    expectPixels({{{5, 405}, Blue}, {{15, 405}, Black}, {{25, 405}, Red}});
}

TEST_F(PixelsTest, BlendsGreysAndCascades) {
    scene->add<ColorLayer>(Color(0, 0, 200));
    writePicture("half.png", 10, 10, {Red.withAlpha(128)});
    put<Sprite>(*scene, {0, 0}, "half.png");
    put<Sprite>(*scene, {10, 0}, "half.png")->setBlendMode(BlendMode::Additive);
    put<Sprite>(*scene, {20, 0}, "half.png")->setBlendMode(BlendMode::Disable);
    expectPixels({{{5, 5}, {128, 0, 100}}, {{15, 5}, {128, 0, 200}}, {{25, 5}, {128, 0, 0}}});

    const auto group = put<Node>(*scene, {100, 0});
    put<ColorLayer>(*group, {0, 0}, Yellow, Size(10, 10));
    group->setColor(Red);
    group->setOpacity(128);
    expectPixels({{{105, 5}, {128, 128, 100}}});
    group->setCascadeOpacity(false);
    group->setCascadeColor(true);
    expectPixels({{{105, 5}, Red}});
    group->setGrey(true);
    expectPixels({{{105, 5}, {76, 76, 76}}});
}

// Small pictures share a page of the atlas, and so one draw call; one too large for a page has a texture of its own.
TEST_F(PixelsTest, PicturesShareAPageAndKeepTheirPictures) {
    std::vector<std::pair<Vec2, Color>> expected;
    for (int i = 0; i < 10; ++i) {
        const std::string name = std::to_string(i) + ".png";
        writePicture(name, 10, 10, {{25 * i, 255 - 25 * i, 0}});
        put<Sprite>(*scene, {10 * i, 0}, name);
        expected.push_back({{10 * i + 5, 5}, {25 * i, 255 - 25 * i, 0}});
    }
    expectPixels(expected);
    EXPECT_EQ(engine.draw().drawCalls, 1);

    writePicture("wide.png", 1100, 10, {Blue});
    put<Sprite>(*scene, {0, 100}, "wide.png");
    put<Sprite>(*scene, {0, 200}, "0.png");
    expectPixels({{{5, 105}, Blue}, {{5, 205}, {0, 255, 0}}});
    EXPECT_EQ(engine.draw().drawCalls, 2)
        << "the last picture joins the page's call, since it overlaps nothing between";
}

// A plain fill that joins the call of a page's pictures is drawn by the longer shader alone, and large pictures before
// and after it by the shorter one, in calls of their own, each in its place; small pictures around a fill stay in its
// call.
TEST_F(PixelsTest, APlainFillAmongPicturesOfAPageLeavesTheLargeOnesToTheShorterShaderInTheirOrder) {
    writePicture("red.png", 200, 200, {Red});
    writePicture("blue.png", 200, 200, {Blue});
    put<Sprite>(*scene, {0, 0}, "red.png");
    put<ColorLayer>(*scene, {100, 100}, Green, Size(50, 50));
    put<Sprite>(*scene, {120, 120}, "blue.png");
    expectPixels({{{50, 50}, Red}, {{110, 110}, Green}, {{130, 130}, Blue}, {{300, 300}, Blue}});
    EXPECT_EQ(engine.draw().drawCalls, 3);

    scene->removeAllChildren();
    writePicture("small.png", 20, 20, {Red});
    put<Sprite>(*scene, {0, 0}, "small.png");
    put<ColorLayer>(*scene, {10, 10}, Green, Size(20, 20));
    put<Sprite>(*scene, {15, 15}, "small.png");
    expectPixels({{{5, 5}, Red}, {{12, 12}, Green}, {{20, 20}, Red}, {{32, 32}, Red}, {{28, 12}, Green}});
    EXPECT_EQ(engine.draw().drawCalls, 1);
}

// Opaque white quads are drawn by a shader that does not tint, plain fills by one that does not sample: each gives
// exactly the pixels that the longer shaders give the same quad in a call with others that need them.
TEST_F(PixelsTest, TheShortShadersDrawExactlyWhatTheLongerOnesDraw) {
    writePicture("back.png", 1136, 640, {{40, 80, 120}, {200, 180, 20}});
    writePicture("stripes.png", 40, 30, {Red.withAlpha(200), Green, Blue.withAlpha(90), Yellow});
    const auto turned = [](Node& parent) {
        const auto picture = put<Sprite>(parent, {100, 100}, "stripes.png");
        picture->setRotation(30);
        picture->setScale(1.7);
    };
    const auto translucentFill = [](Node& parent) {
        put<ColorLayer>(parent, {100.25, 100.5}, Color(200, 100, 50, 128), Size(37.5, 21.25));
    };
    const auto tinted = [](Node& parent) { put<Sprite>(parent, {600, 300}, "stripes.png")->setColor(Yellow); };
    const auto grey = [](Node& parent) { put<Sprite>(parent, {600, 300}, "stripes.png")->setGrey(true); };
    const struct {
        std::function<void(Node&)> alone;
        std::function<void(Node&)> withAnother;  ///< In the same call, after it.
    } cases[] = {{turned, tinted}, {translucentFill, grey}};
    for (const auto& each : cases) {
        const auto pixelsDrawn = [&](bool subject, bool another) {
            scene->removeAllChildren();
            put<Sprite>(*scene, {0, 0}, "back.png");
            if (subject) each.alone(*scene);
            if (another) each.withAnother(*scene);
            engine.draw();
            return window.gpu().read({40, 40, 200, 160}).rgba;
        };
        const auto alone = pixelsDrawn(true, false);
        EXPECT_EQ(pixelsDrawn(true, true), alone);
        EXPECT_NE(pixelsDrawn(false, false), alone) << "it shows";
    }
}

// A frame whose opaque pictures cover the window need not clear it; wherever they leave a pixel uncovered, in a row
// between or at the edge, it shows clear, and nothing of the frame before.
TEST_F(PixelsTest, AFrameShowsClearWhatItsOpaquePicturesLeaveUncovered) {
    const auto frame = [&](const std::vector<Rect>& opaque) {
        scene->removeAllChildren();
        for (const Rect& rect : opaque) put<ColorLayer>(*scene, rect.origin(), Blue, rect.size());
        engine.draw();
    };
    frame({{0, 0, 1136, 320}, {0, 320, 1136, 320}});
    expectPixels({{{5, 5}, Blue}, {{5, 319.5}, Blue}, {{5, 320.5}, Blue}, {{1130, 639.5}, Blue}});
    const struct {
        std::vector<Rect> opaque;
        Vec2 uncovered;
    } cases[] = {{{{0, 0, 1136, 320}, {0, 321, 1136, 319}}, {5, 320.5}},
                 {{{0, 0, 1136, 639}}, {5, 639.5}},
                 {{{1, 0, 1135, 640}}, {0.5, 5}}};
    for (const auto& [opaque, uncovered] : cases) {
        scene->removeAllChildren();
        scene->add<ColorLayer>(Red);
        engine.draw();
        frame(opaque);
        expectPixels({{uncovered, Black}, {{600, 200}, Blue}});
    }
}

// A page's texture holds only the rows written so far: when a picture is written lower, it grows, and what it held
// stays, the pictures already waiting in the frame's call among it.
TEST_F(PixelsTest, APageGrowsAsPicturesAreWrittenLowerAndKeepsWhatItHeld) {
    writePicture("red.png", 10, 100, {Red});
    put<Sprite>(*scene, {0, 0}, "red.png");
    const std::vector<Color> colours{Blue, Green, Yellow};
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::string name = "tall" + std::to_string(i) + ".png";
        writePicture(name, 1000, 600, {colours[i]});
        put<Sprite>(*scene, {100.0 + 100 * i, 0}, name)->setScale(0.05);
    }
    const std::vector<std::pair<Vec2, Color>> expected{
        {{5, 5}, Red}, {{5, 95}, Red}, {{125, 15}, Blue}, {{225, 15}, Green}, {{325, 15}, Yellow}};
    expectPixels(expected);
    EXPECT_EQ(engine.draw().drawCalls, 1) << "one page, one call";
    expectPixels(expected);
}

// A picture joins an earlier call of its page only past calls that it does not overlap: what lies over another is
// still drawn over it, and the order of the pictures in between is kept.
TEST_F(PixelsTest, APictureJoinsAnEarlierCallOfItsPageOnlyPastWhatItDoesNotOverlap) {
    writePicture("red.png", 10, 10, {Red});
    writePicture("green.png", 10, 10, {Green});
    writePicture("wide.png", 1100, 10, {Blue});
    put<Sprite>(*scene, {0, 0}, "red.png");
    const auto wide = put<Sprite>(*scene, {0, 100}, "wide.png");
    const auto over = put<Sprite>(*scene, {300, 0}, "green.png");
    expectPixels({{{5, 5}, Red}, {{305, 5}, Green}, {{5, 105}, Blue}});
    EXPECT_EQ(engine.draw().drawCalls, 2);

    over->setPosition({300, 100});
    const auto under = put<Sprite>(*scene, {600, 100}, "red.png");
    under->setZOrder(-1);
    expectPixels({{{305, 105}, Green}, {{605, 105}, Blue}, {{5, 5}, Red}});
    EXPECT_EQ(engine.draw().drawCalls, 3) << "red below, blue, then green over the blue";
    wide->setVisible(false);
    EXPECT_EQ(engine.draw().drawCalls, 1);
}

/// Draws its subtree apart from what is drawn around it, as a model that moves on a still panel is.
class DrawnApart : public Node {
protected:
    void drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState) override {
        renderer.drawApart([&] { Node::drawTree(renderer, state, childState); });
    }
};

// What is drawn apart joins no call of what is drawn around it, but what comes after may still join a call before it,
// past what it does not overlap; the pixels are those of the same pictures drawn in their order.
TEST_F(PixelsTest, WhatIsDrawnApartHasCallsOfItsOwn) {
    writePicture("red.png", 10, 10, {Red});
    writePicture("green.png", 10, 10, {Green});
    put<Sprite>(*scene, {0, 0}, "red.png");
    const auto apart = put<DrawnApart>(*scene, {100, 0});
    const auto green = put<Sprite>(*apart, {0, 0}, "green.png");
    put<Sprite>(*apart, {50, 0}, "green.png");
    const auto after = put<Sprite>(*scene, {300, 0}, "red.png");
    expectPixels({{{5, 5}, Red}, {{105, 5}, Green}, {{155, 5}, Green}, {{305, 5}, Red}});
    EXPECT_EQ(engine.draw().drawCalls, 2) << "the reds in one call, past the greens, which share one";

    after->setPosition({105, 0});
    expectPixels({{{5, 5}, Red}, {{103, 3}, Green}, {{107, 7}, Red}, {{155, 5}, Green}});
    EXPECT_EQ(engine.draw().drawCalls, 3) << "the red over the greens comes after them";

    green->removeFromParent();
    apart->add<Sprite>("red.png");
    EXPECT_EQ(engine.draw().drawCalls, 3) << "a red drawn apart joins neither red";
}

TEST_F(PixelsTest, FramesAfterTheRoomOfTheirCallsIsReleasedDrawTheSame) {
    writePicture("red.png", 10, 10, {Red});
    writePicture("wide.png", 1100, 10, {Blue});
    for (int each = 0; each < 200; ++each) put<Sprite>(*scene, {each * 2.0, 0}, "red.png");
    put<Sprite>(*scene, {0, 5}, "wide.png");
    put<Sprite>(*scene, {300, 5}, "red.png");
    const Rect area{0, 0, 420, 20};
    const auto before = drawnPixels(area);
    const int calls = engine.draw().drawCalls;

    engine.releaseSpareDrawingRoom();
    EXPECT_EQ(drawnPixels(area), before);
    EXPECT_EQ(engine.draw().drawCalls, calls);
    EXPECT_EQ(calls, 3);
}

// Neighbours in a page do not bleed into each other however far a picture is stretched: its edge is sampled as a
// texture of its own would be, clamped.
TEST_F(PixelsTest, StretchedPicturesKeepTheirEdgesInAPage) {
    writePicture("red.png", 4, 4, {Red});
    writePicture("green.png", 4, 4, {Green});
    writePicture("blue.png", 4, 4, {Blue});
    for (const auto& [name, x] : {std::pair{"red.png", 0}, {"green.png", 300}, {"blue.png", 600}}) {
        put<Sprite>(*scene, {static_cast<double>(x), 0}, name)->setScale(60);
    }
    expectPixels({{{1, 1}, Red},
                  {{238, 238}, Red},
                  {{1, 238}, Red},
                  {{238, 1}, Red},
                  {{301, 120}, Green},
                  {{538, 120}, Green},
                  {{601, 120}, Blue},
                  {{838, 238}, Blue}});
}

TEST_F(PixelsTest, ClipsUprightTurnedInvertedAndNested) {
    const auto box = put<Node>(*scene, {300, 300});
    box->setSize({200, 200});
    box->setAnchor(anchor::Center);
    box->setClipsChildren(true);
    const auto disc = make<Shapes>();
    disc->addDisc({100, 100}, 30, White);
    put<ColorLayer>(*box->add<ClipNode>(disc, true), {-300, -300}, Red);
    put<ColorLayer>(*scene, {295, 295}, Green, Size(10, 10));

    expectPixels({{{390, 390}, Red}, {{420, 300}, Black}, {{320, 300}, Black}, {{300, 300}, Green}});
    box->setRotation(45);
    expectPixels({{{390, 390}, Black}, {{420, 300}, Red}, {{320, 300}, Black}, {{300, 300}, Green}});
}

TEST_F(PixelsTest, AlphaThresholdFollowsTheStencilsPixels) {
    writePicture("mask.png", 40, 40, {Transparent, White});
    const auto clip = put<ClipNode>(*scene, {20, 20}, make<Sprite>("mask.png"));
    put<ColorLayer>(*clip, {-20, -20}, Red);
    expectPixels({{{10, 10}, Red}, {{30, 10}, Red}, {{50, 10}, Black}});
    clip->setAlphaThreshold(0);
    expectPixels({{{10, 10}, Black}, {{30, 10}, Red}});
}

// A frame whose sheet names its ink fills only that where it is drawn one texel to a pixel, which shows the same
// pixels; as a mask it counts whole, since there clear pixels let content through too, and so it does unblended,
// where they replace what lies under them.
TEST_F(PixelsTest, AFrameDrawnPixelForPixelFillsOnlyItsInkAndAMaskCountsItWhole) {
    loadInkedSheet(10);
    EXPECT_EQ(engine.pictures().get("inked.png")->ink, Rect(10, 0, 10, 10));
    scene->add<ColorLayer>(Blue);
    const auto group = put<Node>(*scene, {20, 20});
    put<Sprite>(*group, {0, 0}, "inked.png");
    const auto clip = put<ClipNode>(*scene, {100, 20}, make<Sprite>("inked.png"));  // centred: from 85 to 115
    put<ColorLayer>(*clip, {-20, -20}, Green);
    put<Sprite>(*scene, {200, 20}, "inked.png")->setBlendMode(BlendMode::Disable);
    const Rect area{{10, 10}, {40, 30}};
    const auto cut = drawnPixels(area);
    group->setScale(1 + 1e-9);
    EXPECT_EQ(drawnPixels(area), cut);
    expectPixels({{{25, 25}, Blue}, {{35, 25}, Red}, {{45, 25}, Blue}});
    expectPixels({{{88, 20}, Green}, {{120, 20}, Blue}, {{205, 25}, Black}, {{215, 25}, Red}});
}

// A frame drawn within its ink, scaled or turned, shows the pixels that it shows drawn whole, the soft edges that a
// linear sample gives beside its ink among them.
TEST_F(PixelsTest, AFrameDrawnWithinItsInkShowsWhatItShowsWhole) {
    loadInkedSheet(40);
    scene->add<ColorLayer>(Blue);
    const auto scaled = put<Sprite>(*scene, {20, 20}, "inked.png");
    scaled->setScale(0.63);
    const auto turned = put<Sprite>(*scene, {80, 20}, "inked.png");
    turned->setScale(1.37);
    turned->setRotation(23);
    const Rect area{{0, 0}, {160, 100}};
    const auto whole = drawnPixels(area);
    scaled->setDrawnWithinItsInk(true);
    turned->setDrawnWithinItsInk(true);
    EXPECT_EQ(drawnPixels(area), whole);
}

// The stencil is cleared only for a frame after one that may have left it changed: a mask that ends brings it back,
// and a mask cuts as if it were clear, whatever the frame before left in it: raised and never brought back, brought
// back only over part of what was raised, or only above a level that it does not reach.
TEST_F(PixelsTest, AMaskCutsAsIfTheStencilWereClearWhateverTheFrameBeforeLeftInIt) {
    const auto disc = make<Shapes>();
    disc->addDisc({50, 50}, 40, White);
    put<ColorLayer>(*scene->add<ClipNode>(disc), {0, 0}, Red, Size(100, 100));
    const std::vector<std::pair<Vec2, Color>> cut{{{50, 50}, Red}, {{5, 5}, Black}, {{85, 85}, Black}};
    expectPixels(cut);
    expectPixels(cut);

    const Vertex::Effects plain{.plain = 1};
    const std::vector<Vertex> square{{0, 0, 0, 0, White, plain},
                                     {100, 0, 0, 0, White, plain},
                                     {100, 100, 0, 0, White, plain},
                                     {0, 100, 0, 0, White, plain}};
    const std::vector<std::optional<Pipeline>> afterwards{
        std::nullopt,
        Pipeline{.clip = {0, 0, 50, 50}, .stencil = Pipeline::Stencil::Reset},
        Pipeline{.stencil = Pipeline::Stencil::Reset, .stencilLevel = 1},
    };
    for (const auto& reset : afterwards) {
        window.gpu().draw(square, nullptr, {.stencil = Pipeline::Stencil::Raise});
        if (reset) window.gpu().draw(square, nullptr, *reset);
        expectPixels(cut);
        expectPixels(cut);
    }
}

// Textures that go are given back to the driver as frames begin, the oldest first, a few mebibytes a frame and at
// least one: a closed screen's pages do not all go in one frame.
TEST_F(PixelsTest, TexturesThatGoWaitForANewOneOfTheirSizeAndAreThenGivenBackAFewMebibytesAFrame) {
    Gpu& gpu = window.gpu();
    for (int frame = 0; frame <= Gpu::KEPT_FRAMES; ++frame) engine.draw();
    ASSERT_EQ(gpu.texturesGone(), 0u) << "the picture drawn ahead of the first frame";
    std::vector<std::unique_ptr<GpuTexture>> textures;
    for (int large = 0; large < 3; ++large) textures.push_back(gpu.makeTexture(PixelFormat::Rgba, 1024, 1536, nullptr));
    for (int small = 0; small < 10; ++small) textures.push_back(gpu.makeTexture(PixelFormat::Coverage, 8, 8, nullptr));
    textures.clear();
    const auto again = gpu.makeTexture(PixelFormat::Coverage, 8, 8, nullptr);
    EXPECT_EQ(gpu.texturesGone(), 12u) << "a gone texture of its size is taken again";
    const auto other = gpu.makeTexture(PixelFormat::Rgba, 8, 8, nullptr);
    EXPECT_EQ(gpu.texturesGone(), 12u) << "none of another format";
    for (int frame = 1; frame < Gpu::KEPT_FRAMES; ++frame) engine.draw();
    EXPECT_EQ(gpu.texturesGone(), 12u) << "for two seconds";
    std::vector<std::size_t> left;
    for (int frame = 0; frame < 4; ++frame) {
        engine.draw();
        left.push_back(gpu.texturesGone());
    }
    EXPECT_THAT(left, testing::ElementsAre(11, 10, 0, 0));
}

// A picture that takes the texture of one that went shows its own pixels.
TEST_F(PixelsTest, APictureInTheTextureOfOneThatWentShowsItsOwnPixels) {
    writePicture("red.png", 1100, 10, {Red});
    writePicture("blue.png", 1100, 10, {Blue});
    const auto red = put<Sprite>(*scene, {0, 0}, "red.png");
    expectPixels({{{5, 5}, Red}, {{1095, 5}, Red}});
    red->removeFromParent();
    for (int frame = 0; frame <= Pictures::KEPT_FRAMES; ++frame) engine.draw();  // past what a purge keeps
    engine.pictures().purgeUnused();
    engine.draw();
    engine.draw();
    const std::size_t gone = window.gpu().texturesGone();
    ASSERT_GE(gone, 1u);
    put<Sprite>(*scene, {0, 0}, "blue.png");
    expectPixels({{{5, 5}, Blue}, {{1095, 5}, Blue}});
    EXPECT_EQ(window.gpu().texturesGone(), gone - 1);
}

// A picture of its own, one texel to a pixel on whole pixels, shows each texel as it is; half a pixel off, or
// stretched, neighbouring texels blend as before.
TEST_F(PixelsTest, APictureOfItsOwnShowsItsTexelsOnWholePixelsAndBlendsThemOffThem) {
    std::vector<Color> columns;
    for (int x = 0; x < 1100; ++x) columns.push_back(x % 2 ? Blue : Red);
    writePicture("columns.png", 1100, 10, columns);
    put<Sprite>(*scene, {0, 0}, "columns.png");
    put<Sprite>(*scene, {0.5, 20}, "columns.png");
    put<Sprite>(*scene, {0, 40}, "columns.png")->setScale(2, 1);
    put<Sprite>(*scene, {0, 60}, "columns.png")->setFlippedX(true);
    const Color mixed{128, 0, 127};
    expectPixels({{{10, 5}, Red}, {{11, 5}, Blue}, {{11, 25}, mixed}, {{20, 45}, {191, 0, 64}}, {{1099, 65}, Red}});
}

/// Draws what it holds as a crowd's figures.
class Crowd : public Node {
protected:
    void drawTree(Renderer& renderer, const DrawState& state, const DrawState& childState) override {
        renderer.setDrawingACrowd(true);
        Node::drawTree(renderer, state, childState);
        renderer.setDrawingACrowd(false);
    }
};

TEST_F(PixelsTest, ACrowdSamplesThePicturesOfAPageNearestAndWhatFollowsItLinearly) {
    writePicture("halves.png", 2, 2, {Red, Blue});
    const auto crowd = put<Crowd>(*scene, {0, 0});
    put<Sprite>(*crowd, {0, 0}, "halves.png")->setScale(50);
    put<Sprite>(*scene, {0, 200}, "halves.png")->setScale(50);
    engine.draw();
    // Two fifths of the way from the red texel's middle to the blue one's.
    EXPECT_EQ(window.pixelAt({45, 50}), Red);
    EXPECT_EQ(window.pixelAt({55, 50}), Blue);
    const Color mixed = window.pixelAt({45, 250});
    EXPECT_GT(mixed.r, 100);
    EXPECT_GT(mixed.b, 60);
}

// Opaque pictures of their own cover what lies under them; one with clear pixels, or drawn translucent, lets it show.
TEST_F(PixelsTest, OpaquePicturesOfTheirOwnCoverWhatLiesUnderAndTheOthersLetItShow) {
    scene->add<ColorLayer>(Red);
    writePicture("opaque.png", 1100, 10, {Blue});
    writePicture("holes.png", 1100, 10, {Blue, Transparent});
    put<Sprite>(*scene, {0, 0}, "opaque.png");
    put<Sprite>(*scene, {0, 20}, "holes.png");
    put<Sprite>(*scene, {0, 40}, "opaque.png")->setOpacity(128);
    expectPixels({{{5, 5}, Blue}, {{5, 25}, Blue}, {{1000, 25}, Red}, {{5, 45}, {127, 0, 128}}});
}

// A large picture clear at its top and opaque at its bottom, as a map's layer is, draws only its shown rows, and its
// opaque ones without blending: the same pixels, flipped or half a pixel off too.
TEST_F(PixelsTest, ALargePictureClearAboveAndOpaqueBelowDrawsAsAWholeOneWould) {
    Pixels layer{1100, 60};
    for (int row = 0; row < 60; ++row) {
        const Color color = row < 20 ? Transparent : row < 30 ? Red.withAlpha(128) : Blue;
        for (int x = 0; x < 1100; ++x) layer.rgba.insert(layer.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    savePng(layer, folder.path() + "layer.png");
    const auto green = scene->add<ColorLayer>(Green);
    put<Sprite>(*scene, {0, 0}, "layer.png");
    put<Sprite>(*scene, {0, 100.5}, "layer.png")->setFlippedY(true);
    const Color halfRedOverGreen{128, 127, 0};
    expectPixels({{{5, 5}, Blue},
                  {{5, 29}, Blue},
                  {{5, 31}, halfRedOverGreen},
                  {{5, 39}, halfRedOverGreen},
                  {{5, 41}, Green},
                  {{5, 59}, Green},
                  {{5, 99}, Green}});
    expectPixels({{{5, 102}, Green},
                  {{5, 119}, Green},
                  {{5, 122}, halfRedOverGreen},
                  {{5, 129}, halfRedOverGreen},
                  {{5, 132}, Blue},
                  {{5, 159}, Blue},
                  {{5, 162}, Green}});

    // What lies under the near layer shows only where its rows are not opaque.
    green->setVisible(false);
    writePicture("far.png", 1100, 200, {Yellow});
    put<Sprite>(*scene, {0, 0}, "far.png")->setZOrder(-1);
    expectPixels({{{5, 5}, Blue},
                  {{5, 29}, Blue},
                  {{5, 31}, {255, 127, 0}},
                  {{5, 41}, Yellow},
                  {{5, 99}, Yellow},
                  {{5, 162}, Yellow},
                  {{5, 199}, Yellow},
                  {{5, 201}, Black}});
}

TEST_F(PixelsTest, ALargePictureDrawnUnblendedWritesItsClearRowsToo) {
    Pixels layer{1100, 60};
    for (int row = 0; row < 60; ++row) {
        const Color color = row < 30 ? Transparent : Blue;
        for (int x = 0; x < 1100; ++x) layer.rgba.insert(layer.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    savePng(layer, folder.path() + "layer.png");
    scene->add<ColorLayer>(Green);
    put<Sprite>(*scene, {0, 0}, "layer.png")->setBlendMode(BlendMode::Disable);
    expectPixels({{{5, 5}, Blue}, {{5, 29}, Blue}, {{5, 31}, Black}, {{5, 59}, Black}, {{5, 61}, Green}});
}

// The glyphs that shown texts ask for again after the atlas starts afresh are copied from what the page held: they
// must show the same pixels as when they were rendered, twice started afresh before a frame as well.
// The sky and the see-through board cover the window one and a half times and stay as they are while the text over
// them moves: after two frames a picture of them stands for them, and it goes as soon as either changes.
TEST_F(PixelsTest, FramesThatBeginAsTheFramesBeforeShowTheSamePixelsAndEveryChangeAtOnce) {
    const Color sea(0, 0, 200);
    const auto sky = scene->add<ColorLayer>(sea);
    writePicture("half.png", 10, 10, {Red.withAlpha(128)});
    const auto board = put<Sprite>(*scene, {0, 0}, "half.png");
    board->setScale(60);
    // In a box of its own, which clips it: a draw call of its own, after the board's.
    const auto box = put<Node>(*scene, {700, 100});
    box->setSize({100, 100});
    box->setClipsChildren(true);
    put<Text>(*box, {0, 0}, "7", TextStyle{.fontSize = 40, .color = Yellow});
    const Color seen(128, 0, 100);
    for (int step = 1; step <= 4; ++step) {
        box->setPosition({700 + 10.0 * step, 100});
        expectPixels({{{100, 300}, seen}, {{500, 500}, seen}, {{900, 300}, sea}});
    }
    EXPECT_EQ(window.gpu().framePicturesKept(), 1u);
    board->setPosition({200, 0});
    expectPixels({{{100, 300}, sea}, {{300, 300}, seen}, {{700, 300}, seen}});
    sky->setColor(Green);
    expectPixels({{{100, 300}, Green}, {{900, 300}, Green}});
    for (int frame = 0; frame < 3; ++frame) expectPixels({{{100, 300}, Green}, {{300, 300}, {128, 127, 0}}});
    EXPECT_EQ(window.gpu().framePicturesKept(), 1u);
}

// A square drifts between the sky and the see-through board, each frame elsewhere: the picture of the sky and the board
// stands for them, and the square's box is drawn again from the sky up, so that the board lies over the square.
TEST_F(PixelsTest, ACallThatMovesUnderTheOnesThatAPictureStandsForShowsUnderThem) {
    const Color sea(0, 0, 200);
    scene->add<ColorLayer>(sea);
    const auto box = put<Node>(*scene, {100, 300});
    box->setSize({50, 50});
    box->setClipsChildren(true);
    put<ColorLayer>(*box, {0, 0}, Yellow, Size(50, 50));
    writePicture("half.png", 10, 10, {Red.withAlpha(128)});
    put<Sprite>(*scene, {0, 0}, "half.png")->setScale(60);
    for (int step = 0; step < 5; ++step) {
        const double across = 100 + 10.0 * step;
        box->setPosition({across, 300});
        expectPixels({{{across + 25, 325}, {255, 127, 0}}, {{across - 5, 325}, {128, 0, 100}}, {{900, 300}, sea}});
    }
    EXPECT_EQ(window.gpu().framePicturesKept(), 1u);
}

TEST_F(PixelsTest, TextShowsTheSamePixelsAfterTheGlyphsStartAfresh) {
    scene->add<ColorLayer>(Blue);
    const TextStyle style{.fontSize = 40, .color = Yellow, .outlineColor = Red, .outlineWidth = 3};
    put<Text>(*scene, {20, 20}, "星岚 Starmist", style);
    put<Text>(*scene, {20, 100}, "奇谭", TextStyle{.fontSize = 25, .color = Green});
    const Rect area{{10, 10}, {400, 140}};
    const auto pixels = [&] { return drawnPixels(area); };
    const auto before = pixels();
    GlyphAtlas& glyphs = engine.service<GlyphAtlas>();
    glyphs.startAfresh();
    EXPECT_EQ(pixels(), before);
    glyphs.startAfresh();
    glyphs.startAfresh();
    EXPECT_EQ(pixels(), before);
    run(0.1);
    EXPECT_EQ(pixels(), before);
}

// Upright and unscaled, a text draws only its glyphs' ink, without their clear borders: the same pixels as the whole
// glyphs, which a scale that differs from 1 by almost nothing still draws.
TEST_F(PixelsTest, TextDrawnPixelForPixelShowsWhatItsWholeGlyphsShow) {
    scene->add<ColorLayer>(Blue);
    const TextStyle style{.fontSize = 18, .color = Yellow, .outlineColor = Red, .outlineWidth = 1.5};
    const auto group = put<Node>(*scene, {20.4, 20.6});
    put<Text>(*group, {0, 0}, "旅人39 星岚 Starmist", style);
    put<Text>(*group, {0, 40}, "奇谭 gj,", TextStyle{.fontSize = 25, .color = Green});
    const Rect area{{10, 10}, {400, 90}};
    const auto cut = drawnPixels(area);
    group->setScale(1 + 1e-9);
    EXPECT_EQ(drawnPixels(area), cut);

    // The ink holds every pixel that the glyph's picture covers, and leaves out its clear border.
    const Glyph& glyph = engine.service<GlyphAtlas>().glyph(U'旅', 18, 1.5);
    const Size picture = glyph.picture.size;
    ASSERT_TRUE(glyph.picture.ink);
    const Rect ink = *glyph.picture.ink;
    const Rect withinTheBorder({1, 1}, Size(picture.width - 2, picture.height - 2));
    EXPECT_EQ(withinTheBorder.intersection(ink), ink);
    const auto& painting = glyph.picture.texture->painting();
    const Rect& uv = glyph.picture.uv;
    const Size page = glyph.picture.texture->size();
    const Vec2 corner(uv.x * page.width, (uv.y + uv.height) * page.height);  // its top left pixel
    int outside = 0, inside = 0;
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const auto alpha = painting[static_cast<size_t>((corner.y + row) * page.width + corner.x + column)];
            const bool inInk = ink.contains(Vec2(column + 0.5, picture.height - row - 0.5));
            (inInk ? inside : outside) += alpha > 0;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 50);
}

TEST_F(PixelsTest, TextShowsItsInkAndOutlineAlsoAfterTheAtlasStartedAfresh) {
    scene->add<ColorLayer>(Blue);
    put<Text>(*scene, {0, 0}, "■", TextStyle{.fontSize = 100, .color = Yellow, .outlineColor = Red, .outlineWidth = 30})
        ->setX(50);
    const std::vector<std::pair<Vec2, Color>> expected{{{95, 55}, Yellow}, {{45, 55}, Red}, {{200, 55}, Blue}};
    expectPixels(expected);
    const auto churn = put<Text>(*scene, {-5000, 0}, "一二三四五六七八九十星岚奇谭");
    for (int size = 180; size < 200; ++size) {
        churn->setFontSize(size);
        engine.draw();
    }
    expectPixels(expected);
}

TEST_F(PixelsTest, RippleMovesThePictureAndLeavesItAsItWas) {
    const auto water = scene->add<RippleNode>();
    put<ColorLayer>(*water, {100, 100}, Red, Size(100, 100));
    water->runAction(water->ripple(1, {.center = {150, 150}, .radius = 400, .waves = 1, .amplitude = 20}));
    int framesOverTheEdge = 0;
    for (int frame = 0; frame < 10; ++frame) {
        run(0.1);
        engine.draw();
        framesOverTheEdge += window.pixelAt({204, 150}) == Red;
    }
    EXPECT_GT(framesOverTheEdge, 0);
    expectPixels({{{199, 150}, Red}, {{200, 150}, Black}});
}

// A purge gives up the pixels of files that the next drawn frame does not show, held or not, so that a page goes once
// nothing in it is shown; they are read again when next drawn. Those drawn within the last minute stay, in a page
// that is shown or as pictures of their own, for a screen shown again soon; so do pixels that no file holds.
TEST_F(PixelsTest, APurgeGivesUpThePixelsOfFilesThatTheNextFrameDoesNotShow) {
    writePicture("shown.png", 10, 10, {Red});
    writePicture("beside.png", 10, 10, {Blue});
    writePicture("wide.png", 1100, 10, {Green});
    writePicture("made.png", 1100, 10, {Blue});
    engine.pictures().addFromBytes("made", engine.files().require("made.png"));
    put<Sprite>(*scene, {0, 0}, "shown.png");
    const std::vector<std::pair<Vec2, Color>> all = {{{5, 5}, Red}, {{25, 5}, Blue}, {{5, 25}, Green}, {{5, 45}, Blue}};
    const std::vector hidden = {put<Sprite>(*scene, {20, 0}, "beside.png"), put<Sprite>(*scene, {0, 20}, "wide.png"),
                                put<Sprite>(*scene, {0, 40}, "made")};
    expectPixels(all);

    for (const auto& sprite : hidden) sprite->setVisible(false);
    const auto needsUpload = [&](const char* name) { return engine.pictures().get(name)->texture->needsUpload(); };
    engine.pictures().purgeUnused();
    engine.draw();
    EXPECT_FALSE(needsUpload("beside.png")) << "shown within the last minute, in a page that is shown";
    EXPECT_FALSE(needsUpload("wide.png")) << "a picture of its own shown within the last minute";

    for (int frame = 0; frame <= Pictures::KEPT_FRAMES; ++frame) engine.draw();
    engine.pictures().purgeUnused();
    EXPECT_FALSE(needsUpload("beside.png")) << "only once the next frame is drawn";
    engine.draw();
    EXPECT_FALSE(needsUpload("shown.png"));
    EXPECT_TRUE(needsUpload("beside.png")) << "though its page is shown";
    EXPECT_TRUE(needsUpload("wide.png"));
    EXPECT_FALSE(needsUpload("made")) << "no file holds its pixels";

    engine.files().remove("shown.png");
    for (const auto& sprite : hidden) sprite->setVisible(true);
    expectPixels(all);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A screen opened again soon after it closed decoded all its pictures again, which the purge after the close had
// given up: those of a page that stays are kept, held by nothing, until a picture finds no room for them in any page,
// when the oldest give up theirs; the next purge after the minute lets them go.
TEST_F(PixelsTest, APurgeKeepsThePicturesOfAClosedScreenInTheirPageUntilTheirRoomIsNeeded) {
    std::vector<std::shared_ptr<Sprite>> town;
    for (const char* name : {"a.png", "b.png"}) {
        writePicture(name, 1000, 1000, {Red});
        town.push_back(put<Sprite>(*scene, Vec2(10.0 * town.size(), 0), name));
        town.back()->setSize({10, 10});
    }
    const auto pageOf = [&](const char* name) { return engine.pictures().get(name)->texture->page(); };
    const auto kept = [&](const char* name) {
        const FramePtr picture = engine.pictures().cached(name);
        return picture && !picture->texture->needsUpload();
    };
    showClosedScreens({"older.png", "newer.png"});  // with the town, they fill its page
    EXPECT_EQ(pageOf("older.png"), pageOf("a.png"));
    EXPECT_EQ(pageOf("newer.png"), pageOf("a.png"));
    engine.pictures().purgeUnused();
    engine.draw();
    EXPECT_TRUE(kept("older.png"));
    EXPECT_TRUE(kept("newer.png"));

    engine.files().remove("newer.png");  // drawn from its page, not read again
    auto again = put<Sprite>(*scene, {100, 0}, "newer.png");
    again->setSize({10, 10});
    expectPixels({{{5, 5}, Red}, {{105, 5}, Blue}});
    again->setVisible(false);
    writePicture("new.png", 1000, 1000, {Green});
    put<Sprite>(*scene, {200, 0}, "new.png")->setSize({10, 10});
    expectPixels({{{5, 5}, Red}, {{205, 5}, Green}});
    EXPECT_EQ(pageOf("new.png"), pageOf("a.png")) << "in the room of the older";
    EXPECT_FALSE(kept("older.png"));
    EXPECT_TRUE(kept("newer.png")) << "shown since the purge";

    again->removeFromParent();
    again.reset();
    run(0.1);
    for (int frame = 0; frame <= Pictures::KEPT_FRAMES; ++frame) engine.draw();
    engine.pictures().purgeUnused();
    engine.draw();
    EXPECT_EQ(engine.pictures().cached("newer.png"), nullptr);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A kept picture that a frame shows after one that finds no room keeps its room all the same: the new one takes that
// of a picture that the frame does not show, where the oldest's gave way and was decoded again on the main thread.
TEST_F(PixelsTest, AKeptPictureShownLaterInTheFrameKeepsItsRoom) {
    for (const char* name : {"a.png", "b.png"}) {
        writePicture(name, 1000, 1000, {Red});
        put<Sprite>(*scene, {name[0] == 'a' ? 0.0 : 10.0, 0}, name)->setSize({10, 10});
    }
    const auto pageOf = [&](const char* name) { return engine.pictures().get(name)->texture->page(); };
    showClosedScreens({"older.png", "newer.png"});  // with the town, they fill its page
    engine.pictures().purgeUnused();
    engine.draw();

    writePicture("new.png", 1000, 1000, {Green});
    put<Sprite>(*scene, {200, 0}, "new.png")->setSize({10, 10});
    engine.files().remove("older.png");  // drawn from its page, not read again
    put<Sprite>(*scene, {300, 0}, "older.png")->setSize({10, 10});
    expectPixels({{{5, 5}, Red}, {{205, 5}, Green}, {{305, 5}, Blue}});
    EXPECT_EQ(pageOf("new.png"), pageOf("a.png")) << "in the room of the newer, which is not shown";
    EXPECT_EQ(engine.pictures().cached("newer.png")->texture->page(), nullptr);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A page that only a few pictures still used stayed for them alone: after a battle and the feature screens the town
// held a page of 16 MiB for one small picture. At a purge they move to the fullest page when next drawn.
TEST_F(PixelsTest, APurgeMovesThePicturesOfAScatteredPageToTheFullestOne) {
    std::vector<std::shared_ptr<Sprite>> large;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        writePicture(name, 1000, 1000, {Red});
        large.push_back(put<Sprite>(*scene, Vec2(10.0 * large.size(), 0), name));
        large.back()->setSize({10, 10});
    }
    writePicture("small.png", 100, 100, {Green});
    put<Sprite>(*scene, {100, 0}, "small.png")->setSize({10, 10});
    expectPixels({{{5, 5}, Red}, {{105, 5}, Green}});
    const auto pageOf = [&](const char* name) { return engine.pictures().get(name)->texture->page(); };
    ASSERT_NE(pageOf("small.png"), pageOf("a.png")) << "the first page is full";

    large.back()->removeFromParent();  // at the frame's end; then its picture leaves the first page at the purge
    large.pop_back();
    run(0.1);
    engine.pictures().purgeUnused();
    expectPixels({{{5, 5}, Red}, {{105, 5}, Green}});
    EXPECT_TRUE(engine.pictures().get("small.png")->texture->needsUpload());
    engine.files().remove("small.png");  // it is copied on the GPU, not read again
    expectPixels({{{5, 5}, Red}, {{105, 5}, Green}});
    EXPECT_EQ(pageOf("small.png"), pageOf("a.png"));
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A closed screen's pictures that found no room in the town's page lay in a page of their own, which then showed
// nothing: the purge gave them up with it, and the screen opened again at once decoded them all again. The page stays
// for them as long as the driver would keep its texture for another page anyway.
TEST_F(PixelsTest, APurgeKeepsAPageThatShowsNothingForAWhileForTheScreenThatFilledIt) {
    showTownOfOnePage(560);  // three quarters of a page: what is shown fits in one
    writePicture("screen.png", 500, 500, {Blue});
    const auto kept = [&] { return !engine.pictures().cached("screen.png")->texture->needsUpload(); };
    const auto showScreen = [&] {
        const auto screen = put<Sprite>(*scene, {100, 0}, "screen.png");
        screen->setSize({10, 10});
        expectPixels({{{5, 5}, Red}, {{105, 5}, Blue}});
        screen->removeFromParent();
        run(0.1);
        engine.pictures().purgeUnused();
        engine.draw();
    };
    expectPixels({{{5, 5}, Red}});
    const AtlasPage* townPage = engine.pictures().get("a.png")->texture->page();
    showScreen();
    ASSERT_NE(engine.pictures().get("screen.png")->texture->page(), townPage);
    EXPECT_TRUE(kept());
    EXPECT_EQ(engine.pictures().get("a.png")->texture->page(), townPage) << "not placed afresh for a page that goes";

    engine.files().remove("screen.png");  // shown again from its page, not read again
    showScreen();
    EXPECT_EQ(engine.pictures().get("a.png")->texture->page(), townPage);
    for (int frame = 0; frame < Gpu::KEPT_FRAMES / 2; ++frame) engine.draw();
    EXPECT_TRUE(kept());
    for (int frame = 0; frame < Gpu::KEPT_FRAMES / 2; ++frame) engine.draw();
    EXPECT_FALSE(kept()) << "once the driver would give its page back";
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A scattered page's picture that the fullest page had no room for made the pictures kept there give up their room,
// and then stayed where it was: the kept ones were given up for nothing, and decoded again by the screen shown again.
TEST_F(PixelsTest, KeptPicturesGiveUpTheirRoomToAPurgesMoveOnlyWhereThatLetsItIn) {
    showTownOfOnePage(600);
    writePicture("kept.png", 1000, 400, {Blue});
    writePicture("large.png", 1020, 1020, {Green});
    const auto screen = put<Sprite>(*scene, {100, 0}, "kept.png");
    screen->setSize({10, 10});
    put<Sprite>(*scene, {200, 0}, "large.png")->setSize({10, 10});
    expectPixels({{{105, 5}, Blue}, {{205, 5}, Green}});
    const auto pageOf = [&](const char* name) { return engine.pictures().get(name)->texture->page(); };
    ASSERT_EQ(pageOf("kept.png"), pageOf("a.png"));
    ASSERT_NE(pageOf("large.png"), pageOf("a.png")) << "the first page has no room for it";

    screen->removeFromParent();
    run(0.1);
    engine.pictures().purgeUnused();
    expectPixels({{{205, 5}, Green}});
    EXPECT_FALSE(engine.pictures().cached("kept.png")->texture->needsUpload());
    EXPECT_NE(pageOf("large.png"), pageOf("a.png"));
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A picture of its own that a closed screen showed is kept through a purge for a screen that shows it again soon: it
// is drawn from the GPU, not read again. Kept while drawn within the last minute, the latest first within a bound.
TEST_F(PixelsTest, APurgeKeepsPicturesOfTheirOwnShownWithinAMinuteTheLatestFirst) {
    const int side = static_cast<int>(std::sqrt(Pictures::MOST_KEPT_BYTES / 4 / 2)) + 1;  // two do not fit
    for (const char* name : {"older.png", "newer.png"}) writePicture(name, side, side, {Blue});
    writePicture("wide.png", 1100, 10, {Red});
    for (const char* name : {"older.png", "newer.png", "wide.png"}) {
        const auto shown = put<Sprite>(*scene, {0, 0}, name);
        shown->setSize({100, 100});
        expectPixels({{{5, 5}, name[0] == 'w' ? Red : Blue}});
        shown->removeFromParent();
        run(0.1);
    }
    const auto letGo = [&] {
        engine.pictures().purgeUnused();
        engine.draw();
    };
    const auto kept = [&](const char* name) {
        const FramePtr picture = engine.pictures().cached(name);
        return picture && !picture->texture->needsUpload();
    };
    letGo();
    EXPECT_TRUE(kept("wide.png"));
    EXPECT_TRUE(kept("newer.png"));
    EXPECT_FALSE(kept("older.png")) << "beyond the bound";

    engine.files().remove("wide.png");
    put<Sprite>(*scene, {0, 0}, "wide.png");
    expectPixels({{{5, 5}, Red}, {{1095, 5}, Red}});
    scene->removeAllChildren();
    run(0.1);
    for (int frame = 0; frame < Pictures::KEPT_FRAMES; ++frame) engine.draw();
    letGo();
    EXPECT_TRUE(kept("wide.png")) << "drawn within the minute";
    EXPECT_FALSE(kept("newer.png"));
    for (int frame = 0; frame < Pictures::KEPT_FRAMES; ++frame) engine.draw();
    letGo();
    EXPECT_EQ(engine.pictures().cached("wide.png"), nullptr);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A scattered page's pictures that the fullest page has no room for stay where they are: placed wherever a draw
// found room, the town's went to a new page at every close, and the pictures that the next screen showed with them.
TEST_F(PixelsTest, APurgeLeavesTheScatteredPicturesThatTheFullestPageHasNoRoomForInTheirPlace) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        writePicture(name, 1000, 1000, {Red});
        put<Sprite>(*scene, {0, 0}, name)->setSize({10, 10});
    }
    writePicture("small.png", 100, 100, {Green});
    writePicture("gone.png", 1000, 1000, {Blue});
    put<Sprite>(*scene, {100, 0}, "small.png")->setSize({10, 10});
    const auto gone = put<Sprite>(*scene, {200, 0}, "gone.png");
    gone->setSize({10, 10});
    expectPixels({{{105, 5}, Green}, {{205, 5}, Blue}});
    const AtlasPage* page = engine.pictures().get("small.png")->texture->page();
    ASSERT_NE(page, engine.pictures().get("a.png")->texture->page()) << "the first page is full";

    gone->removeFromParent();
    run(0.1);
    for (int frame = 0; frame <= Pictures::KEPT_FRAMES; ++frame) engine.draw();
    engine.pictures().purgeUnused();
    expectPixels({{{105, 5}, Green}});
    EXPECT_EQ(engine.pictures().get("small.png")->texture->page(), page);
    EXPECT_FALSE(engine.pictures().get("small.png")->texture->needsUpload());
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

/// Eight pictures of 1000 by 600 pixels on two pages, each shown in its own colour.
class PicturesOnTwoPages : public PixelsTest {
protected:
    PicturesOnTwoPages() {
        for (int i = 0; i < 8; ++i) {
            writePicture(nameOf(i), 1000, 600, {colourOf(i)});
            sprites.push_back(put<Sprite>(*scene, {20.0 * i, 0}, nameOf(i)));
            sprites.back()->setSize({10, 10});
        }
    }

    static std::string nameOf(int i) { return std::to_string(i) + ".png"; }
    static Color colourOf(int i) { return Color(30 * i, 255 - 30 * i, 0); }
    const AtlasPage* pageOf(int i) { return engine.pictures().get(nameOf(i))->texture->page(); }
    void expectShown(const std::vector<int>& shown) {
        std::vector<std::pair<Vec2, Color>> expected;
        for (int i : shown) expected.push_back({{20 * i + 5, 5}, colourOf(i)});
        expectPixels(expected);
    }

    /// A purge moves the second page's pictures into the first; 6 is hidden before the frame that would copy it.
    void moveAllThenHideSix() {
        expectShown({0, 1, 2, 3, 4, 5, 6, 7});
        for (int i : {1, 2, 3}) sprites[i]->removeFromParent();
        run(0.1);
        engine.pictures().purgeUnused();
        expectShown({0, 4, 5, 6, 7});
        sprites[6]->setVisible(false);
        expectShown({0, 4, 5, 7});
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
};

// Pictures that came and went left holes in two pages that together held no more than one: the town kept both, and
// a second round of the run a third. When what is shown fits in fewer pages, a purge moves the shown pictures of the
// others into the room of the fullest. Decoding them again from their files cost the frame after a closed panel
// 60 ms: they are copied on the GPU, and the fullest page's stay where they are.
TEST_F(PicturesOnTwoPages, APurgeMovesTheOtherPagesPicturesIntoTheFullestWhenWhatIsShownFitsInFewerPages) {
    expectShown({0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_NE(pageOf(0), pageOf(7)) << "a page holds six";

    for (int i : {1, 2, 3}) sprites[i]->removeFromParent();
    run(0.1);
    engine.pictures().purgeUnused();
    expectShown({0, 4, 5, 6, 7});
    for (int i : {0, 4, 5}) EXPECT_FALSE(engine.pictures().get(nameOf(i))->texture->needsUpload()) << i;
    for (int i : {6, 7}) EXPECT_TRUE(engine.pictures().get(nameOf(i))->texture->needsUpload()) << i;
    for (int i : {6, 7}) engine.files().remove(nameOf(i));
    expectShown({0, 4, 5, 6, 7});
    for (int i : {4, 5, 6, 7}) EXPECT_EQ(pageOf(i), pageOf(0)) << i;
    EXPECT_EQ(engine.draw().drawCalls, 1);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// Where the fullest page has no room for them, though what is shown would fit in one page, every picture is placed
// afresh, and copied there too.
TEST_F(PixelsTest, APurgePlacesEveryPictureAfreshWhenTheFullestPageHasNoRoomForTheOthers) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 5; ++i) {
        const std::string name = std::to_string(i) + ".png";
        writePicture(name, i < 4 ? 1000 : 1020, i < 4 ? 1000 : 1020, {Color(50 * i, 255 - 50 * i, 0)});
        sprites.push_back(put<Sprite>(*scene, {20.0 * i, 0}, name));
        sprites.back()->setSize({10, 10});
    }
    const auto shown = [&](const std::vector<int>& which) {
        std::vector<std::pair<Vec2, Color>> expected;
        for (int i : which) expected.push_back({{20 * i + 5, 5}, Color(50 * i, 255 - 50 * i, 0)});
        expectPixels(expected);
    };
    const auto pageOf = [&](int i) { return engine.pictures().get(std::to_string(i) + ".png")->texture->page(); };
    const auto lastFrame = [&] { return engine.pictures().get("0.png")->texture->lastDrawnItself(); };
    shown({0, 1, 2, 3, 4});
    ASSERT_NE(pageOf(0), pageOf(4)) << "four quarters fill a page";
    engine.pictures().purgeUnused();
    EXPECT_FALSE(engine.pictures().afterFrame(lastFrame())) << "all shown stay where they are";

    for (int i : {1, 2}) sprites[i]->removeFromParent();  // the room left is too narrow and too low for the last
    run(0.1);
    engine.draw();
    engine.pictures().purgeUnused();
    // The engine opens their page at once, in the frame that the purge followed.
    EXPECT_TRUE(engine.pictures().afterFrame(lastFrame()));
    shown({0, 3, 4});
    for (int i : {0, 3, 4}) engine.files().remove(std::to_string(i) + ".png");
    shown({0, 3, 4});
    for (int i : {0, 3}) EXPECT_EQ(pageOf(i), pageOf(4)) << i;
    EXPECT_EQ(engine.draw().drawCalls, 1);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// Four pictures of 1024 by 600 pixels take less than three quarters of a page, but a page takes three of them in any
// order, so that placing them afresh leaves them in two pages again. Placed afresh and copied at every purge, the town
// paid 15 to 20 ms of CPU and of real time in the second frame after every closed panel: that is tried once.
TEST_F(PixelsTest, APurgeDoesNotPlaceThePicturesAfreshAgainWhereThatLeftThemInAsManyPages) {
    for (int i = 0; i < 4; ++i) {
        writePicture(std::to_string(i) + ".png", 1024, 600, {Color(60 * i, 255 - 60 * i, 0)});
        put<Sprite>(*scene, {20.0 * i, 0}, std::to_string(i) + ".png")->setSize({10, 10});
    }
    const auto textureOf = [&](int i) { return engine.pictures().get(std::to_string(i) + ".png")->texture; };
    const auto expectShown = [&] {
        std::vector<std::pair<Vec2, Color>> expected;
        for (int i = 0; i < 4; ++i) expected.push_back({{20 * i + 5, 5}, Color(60 * i, 255 - 60 * i, 0)});
        expectPixels(expected);
    };
    expectShown();
    ASSERT_NE(textureOf(0)->page(), textureOf(3)->page()) << "a page holds three";

    engine.pictures().purgeUnused();
    expectShown();
    EXPECT_TRUE(textureOf(0)->needsUpload()) << "placed afresh";
    expectShown();
    ASSERT_NE(textureOf(0)->page(), textureOf(3)->page()) << "in two pages again";

    for (int purge = 0; purge < 2; ++purge) {
        engine.pictures().purgeUnused();
        expectShown();
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(textureOf(i)->needsUpload()) << i << " stays where it is";
    }
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// The names of a crowd's newcomers went to the oldest page with room, while the figures under them lay on a newer
// one: each such name broke the figures' call twice. A picture first drawn goes to the page of the call before it.
TEST_F(PixelsTest, APictureFirstDrawnGoesToThePageOfTheCallBeforeItWhereThatHasRoom) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
        writePicture(name, 1000, 1000, {Red});
        put<Sprite>(*scene, {0, 0}, name)->setSize({10, 10});
    }
    const auto pageOf = [&](const char* name) { return engine.pictures().get(name)->texture->page(); };
    EXPECT_EQ(engine.draw().drawCalls, 2) << "four fill a page";
    ASSERT_NE(pageOf("a.png"), pageOf("e.png"));

    writePicture("small.png", 40, 40, {Green});  // the first page still has room for it
    put<Sprite>(*scene, {0, 0}, "small.png")->setSize({10, 10});
    expectPixels({{{5, 5}, Green}});
    EXPECT_EQ(pageOf("small.png"), pageOf("e.png"));
    EXPECT_EQ(engine.draw().drawCalls, 2);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// In a long game, the first picture drawn after the map's layers, which keep textures of their own, found no call
// before it on a page and went to the oldest page with room, one kept for a closed screen: a walker's name there split
// the crowd's call in three. With no call before it on a page, a picture goes to the page that the frame before drew
// the most quads from.
TEST_F(PixelsTest, APictureFirstDrawnAfterATextureOfItsOwnGoesToThePageThatTheFrameBeforeDrewMostFrom) {
    std::vector<std::shared_ptr<Sprite>> older;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
        writePicture(name, 1000, 1000, {Red});
        older.push_back(put<Sprite>(*scene, {0, 0}, name));
        older.back()->setSize({10, 10});
    }
    engine.draw();
    const auto pageOf = [&](const char* name) { return engine.pictures().get(name)->texture->page(); };
    ASSERT_NE(pageOf("a.png"), pageOf("e.png"));
    for (int i = 0; i < 4; ++i) older[i]->setVisible(false);  // their page lives on, with room for a small picture
    writePicture("map.png", 1100, 700, {Blue});               // too large for a page
    put<Sprite>(*scene, {0, 0}, "map.png")->setZOrder(-2);
    EXPECT_EQ(engine.draw().drawCalls, 2);

    writePicture("name.png", 40, 40, {Green});
    const auto name = put<Sprite>(*scene, {100, 100}, "name.png");
    name->setSize({10, 10});
    name->setZOrder(-1);
    expectPixels({{{105, 105}, Green}});
    EXPECT_EQ(pageOf("name.png"), pageOf("e.png"));
    EXPECT_EQ(engine.draw().drawCalls, 2) << "the map, then the name and the picture over it";
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// After a purge that a screen's first frame judged, the town's pictures came back wherever room was left, and half of
// the figures of one pass lay on another page: every figure drawn over one of the other page broke the batch, 41 to
// 57 calls where 14 had done. A purge after a frame that drew from pages by turns places every shown picture afresh,
// in the order of the next draw, so that those drawn one after another share a page.
TEST_F(PixelsTest, APurgeAfterAFrameThatDrewFromTwoPagesByTurnsGroupsThePicturesInTheOrderOfTheDraw) {
    constexpr int PICTURES = 32;  // of which a page holds 16
    const auto nameOf = [](int i) { return std::to_string(i) + ".png"; };
    const auto colourOf = [](int i) { return Color(8 * i, 255 - 8 * i, 0); };
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int half : {0, 1}) {
        for (int i = half * PICTURES / 2; i < (half + 1) * PICTURES / 2; ++i) {
            writePicture(nameOf(i), 500, 500, {colourOf(i)});
            sprites.push_back(put<Sprite>(*scene, {0, 0}, nameOf(i)));
            sprites.back()->setSize({10, 10});
        }
        engine.draw();
    }
    const auto pageOf = [&](int i) { return engine.pictures().get(nameOf(i))->texture->page(); };
    ASSERT_NE(pageOf(0), pageOf(PICTURES / 2));
    for (int i = 0; i < PICTURES; ++i) sprites[i]->setZOrder(i < PICTURES / 2 ? 2 * i : 2 * (i - PICTURES / 2) + 1);
    EXPECT_EQ(engine.draw().drawCalls, PICTURES) << "each over one of the other page";

    engine.pictures().purgeUnused();
    expectPixels({{{5, 5}, colourOf(PICTURES - 1)}});
    for (int i = 0; i < PICTURES; ++i) engine.files().remove(nameOf(i));  // copied on the GPU, not read again
    expectPixels({{{5, 5}, colourOf(PICTURES - 1)}});
    EXPECT_EQ(engine.draw().drawCalls, 2) << "the first half of the draw on one page, the second on another";
    for (int i : {1, PICTURES / 2 + 7}) EXPECT_EQ(pageOf(i), pageOf(0)) << i;
    for (int i : {8, PICTURES / 2 + 8, PICTURES - 1}) EXPECT_EQ(pageOf(i), pageOf(PICTURES / 2 + 15)) << i;
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A picture that is to move but is not drawn in the frame after lets go of the place that it left, so that its old
// page can go: it is read again from its file when it shows.
TEST_F(PicturesOnTwoPages, APictureThatIsToMoveButIsNotDrawnIsReadAgainWhenItShows) {
    moveAllThenHideSix();
    expectShown({0, 4, 5, 7});

    writePicture(nameOf(6), 1000, 600, {White});
    sprites[6]->setVisible(true);
    expectPixels({{{125, 5}, White}});
    EXPECT_EQ(pageOf(6), pageOf(0));
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A picture that a purge moved into another page, and that was not drawn since, gives back its new place at the next
// purge that finds it hidden: that place had kept a page of 16 MiB alive for one picture that nothing showed.
TEST_F(PicturesOnTwoPages, APictureMovedButNotDrawnSinceGivesBackItsNewPlaceAtTheNextPurge) {
    moveAllThenHideSix();
    ASSERT_EQ(pageOf(6), pageOf(0)) << "its new place";

    engine.pictures().purgeUnused();
    expectShown({0, 4, 5, 7});
    EXPECT_EQ(pageOf(6), nullptr);
    sprites[6]->setVisible(true);
    expectShown({0, 4, 5, 6, 7});
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// A picture made in memory, as another player's name is, that no frame shows at a purge gives up its place as a file's
// does: placing the shown pictures afresh left the names of players out of sight in a left page of 16 MiB, which
// they kept alive. It keeps its pixels and shows them again when next drawn.
TEST_F(PixelsTest, APictureMadeInMemoryGivesUpItsPlaceWhenHiddenAtAPurgeAndShowsItsPixelsAgain) {
    Pixels made{.width = 40, .height = 40};
    for (int i = 0; i < 40 * 40; ++i) made.rgba.insert(made.rgba.end(), {200, 40, 90, 255});
    const auto texture = std::make_shared<Texture>("made", std::move(made));
    engine.pictures().trackPainted(texture);
    const auto sprite = put<Sprite>(
        *scene, {0, 0},
        std::make_shared<SpriteFrame>(SpriteFrame{texture, {0, 1, 1, -1}, {40, 40}, std::nullopt, std::nullopt}));
    sprite->setSize({10, 10});
    expectPixels({{{5, 5}, Color(200, 40, 90)}});
    ASSERT_NE(texture->page(), nullptr);

    sprite->setVisible(false);
    engine.pictures().purgeUnused();
    engine.draw();
    EXPECT_EQ(texture->page(), nullptr);
    sprite->setVisible(true);
    expectPixels({{{5, 5}, Color(200, 40, 90)}});
    EXPECT_NE(texture->page(), nullptr);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

// Painted pages, such as glyphs, give up their place as a file's pixels do, and bring back all that was painted.
TEST_F(PixelsTest, APaintedPageGivesUpItsPlaceAndShowsAllItsRowsWhenNextDrawn) {
    const auto page = std::make_shared<Texture>(20, 20);
    page->paint(0, 0, 20, std::vector<std::uint8_t>(20 * 10, 255));
    const auto sprite = put<Sprite>(
        *scene, {0, 0}, std::make_shared<SpriteFrame>(SpriteFrame{page, page->uvOf({0, 0, 20, 20}), {20, 20}}));
    sprite->setColor(Red);
    const std::vector<std::pair<Vec2, Color>> expected{{{5, 15}, Red}, {{5, 5}, Black}};
    expectPixels(expected);
    EXPECT_TRUE(page->releasePixels());
    EXPECT_TRUE(page->needsUpload());
    writePicture("before.png", 20, 20, {Blue});
    put<Sprite>(*scene, {100, 0}, "before.png")->setZOrder(-1);  // takes the place that the page left
    expectPixels(expected);
}

// A glyph painted beside others, in rows of a painted page that are on its shared page already, goes up alone: the
// calls that draw the others, which the frame cache may hold back meanwhile, sample nothing that changed.
TEST_F(PixelsTest, AGlyphPaintedBesideOthersWritesOnlyItsOwnColumnsOfTheSharedPage) {
    const auto page = std::make_shared<Texture>(40, 20);
    page->paint(0, 0, 10, std::vector<std::uint8_t>(10 * 10, 255));
    const auto sprite = put<Sprite>(
        *scene, {0, 0}, std::make_shared<SpriteFrame>(SpriteFrame{page, page->uvOf({0, 0, 40, 20}), {40, 20}}));
    sprite->setColor(Red);
    expectPixels({{{5, 15}, Red}, {{25, 15}, Black}});
    GpuTexture& shared = page->place()->page->texture(window.gpu());
    const std::uint64_t before = shared.version();

    page->paint(20, 0, 10, std::vector<std::uint8_t>(10 * 10, 255));
    expectPixels({{{5, 15}, Red}, {{25, 15}, Red}, {{35, 15}, Black}, {{25, 5}, Black}});
    const Vec2 at = page->place()->at;
    const auto unchanged = [&](const Rect& texels) {
        return shared.unchangedWithin(before, shared.version(), std::vector<Rect>{texels});
    };
    EXPECT_TRUE(unchanged({at.x - 1, at.y - 1, 12, 12})) << "the first glyph and the texels beside it";
    EXPECT_FALSE(unchanged({at.x + 20, at.y, 10, 10}));
}

// The glyphs of screens that had closed kept their pages, and with them room in the atlas that the town's pictures
// then lacked. When the atlas starts afresh the older pages go and the page in use starts clear, and texts that are
// shown, or only hidden, place their glyphs again when next drawn: the page then holds only theirs.
TEST_F(PixelsTest, GlyphPagesGoWhenTheGlyphsStartAfreshAndTextsShowTheSameAfterwards) {
    scene->add<ColorLayer>(Blue);
    const TextStyle style{.fontSize = 100, .color = Yellow, .outlineColor = Red, .outlineWidth = 30};
    put<Text>(*scene, {50, 0}, "■", style);
    const auto hidden = put<Text>(*scene, {300, 0}, "■", TextStyle{.fontSize = 100, .color = Green});
    const auto closed =
        put<Text>(*scene, {-5000, 0}, "一二三四五六七八九十星岚奇谭天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏",
                  TextStyle{.fontSize = 100});
    closed->setScale(4);  // drawn at the largest size that glyphs take, whatever the window's density
    const std::vector<std::pair<Vec2, Color>> shown{{{95, 55}, Yellow}, {{45, 55}, Red}, {{200, 55}, Blue}};
    expectPixels(shown);
    expectPixels({{{345, 55}, Green}});
    GlyphAtlas& glyphs = engine.service<GlyphAtlas>();
    const auto pageOf = [&](char32_t character) {
        return glyphs.glyph(character, GlyphAtlas::LARGEST_PIXEL_SIZE, 0).picture.texture;
    };
    const std::weak_ptr<Texture> older = pageOf(U'一');
    const std::shared_ptr<Texture> inUse = pageOf(U'藏');
    ASSERT_NE(older.lock(), inUse) << "the closed text takes two pages";
    const auto lowestInk = [&] {
        const auto& painting = inUse->painting();
        const auto last = std::find_if(painting.rbegin(), painting.rend(), [](std::uint8_t alpha) { return alpha; });
        return static_cast<int>((painting.rend() - last) / inUse->size().width);
    };
    ASSERT_GT(lowestInk(), 400);

    hidden->setVisible(false);
    closed->removeFromParent();
    run(0.1);
    glyphs.startAfresh();
    EXPECT_TRUE(older.expired());
    EXPECT_EQ(lowestInk(), 0);
    expectPixels(shown);
    EXPECT_LT(lowestInk(), 200) << "only the shown text's glyphs";
    expectPixels({{{345, 55}, Blue}});
    hidden->setVisible(true);
    expectPixels({{{345, 55}, Green}});
}

// Starting afresh at every purge painted the shown texts' glyphs anew after every closed panel, for no memory, since a
// page takes its room in the atlas whatever it holds: a purge starts afresh once the page is more than half painted.
TEST_F(PixelsTest, AGlyphPurgeStartsAfreshOnlyOnceThePageIsMoreThanHalfPainted) {
    put<Text>(*scene, {0, 0}, "星", TextStyle{.fontSize = 100})->setScale(4);  // at the largest size that glyphs take
    engine.draw();
    GlyphAtlas& glyphs = engine.service<GlyphAtlas>();
    const std::shared_ptr<Texture> page = glyphs.glyph(U'星', GlyphAtlas::LARGEST_PIXEL_SIZE, 0).picture.texture;
    const auto painted = page->painting();
    glyphs.purgeUnused();
    EXPECT_EQ(page->painting(), painted);

    const auto closed =
        put<Text>(*scene, {-5000, 0}, "一二三四五六七八九十天地玄黄宇宙洪荒日月", TextStyle{.fontSize = 100});
    closed->setScale(4);
    engine.draw();
    ASSERT_EQ(glyphs.glyph(U'月', GlyphAtlas::LARGEST_PIXEL_SIZE, 0).picture.texture, page);
    closed->removeFromParent();
    run(0.1);
    glyphs.purgeUnused();
    EXPECT_TRUE(std::ranges::all_of(page->painting(), [](std::uint8_t alpha) { return alpha == 0; }));
    engine.draw();
    EXPECT_EQ(page->painting(), painted) << "the shown text's glyph alone, where it was";
}

// A skeleton keeps only the parts that it cut out of its picture, which the cache then forgets: the battle's models,
// held by the pool of idle skeletons, kept their pages after the battle.
TEST_F(PixelsTest, APurgeGivesUpThePixelsOfAPictureThatOnlyItsCutOutPartsHold) {
    writePicture("model.png", 20, 10, {Red, Green});
    const auto part = std::make_shared<SpriteFrame>(engine.pictures().get("model.png")->part({10, 0, 10, 10}));
    const auto sprite = put<Sprite>(*scene, {0, 0}, part);
    expectPixels({{{5, 5}, Green}});

    sprite->setVisible(false);
    for (int frame = 0; frame <= Pictures::KEPT_FRAMES; ++frame) engine.draw();  // past what a purge keeps
    engine.pictures().purgeUnused();
    ASSERT_EQ(engine.pictures().cached("model.png"), nullptr);
    engine.draw();
    EXPECT_TRUE(part->texture->needsUpload());
    sprite->setVisible(true);
    expectPixels({{{5, 5}, Green}});
}

TEST_F(PixelsTest, CorruptPixelsAreReportedOnceWhenDrawn) {
    std::string png = engine.files().require("rgb.png");
    engine.files().write("corrupt.png", png.replace(png.find("IDAT") + 4, 8, "garbage!"));
    put<Sprite>(*scene, {0, 0}, "corrupt.png");
    engine.draw();
    expectPixels({{{5, 5}, Black}});
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("corrupt.png")));
}

TEST_F(PixelsTest, ASheetsPixelsAreReadWhenFirstDrawnAndAChangedFileIsReported) {
    for (const std::string stem : {"kept", "gone", "grown"}) {
        writeSheet("ui/" + stem, 10, {Red, Green});
        std::string xml = engine.files().require("ui/" + stem + ".plist");
        engine.files().write("ui/" + stem + ".plist", xml.replace(xml.find("<key>1.png"), 10, "<key>" + stem + ".png"));
        engine.pictures().loadSheet("ui/" + stem + ".plist");
    }
    engine.files().remove("ui/gone.png");
    writePicture("ui/grown.png", 30, 10, {Red, Green, Blue});

    for (const auto& [frame, x] : {std::pair{"kept.png", 0}, {"gone.png", 100}, {"grown.png", 200}}) {
        put<Sprite>(*scene, Vec2(x, 0), frame)->setSize({20, 20});
    }
    expectPixels({{{10, 10}, Green}, {{110, 10}, Black}, {{210, 10}, Black}});
    expectPixels({{{10, 10}, Green}, {{110, 10}, Black}});
    EXPECT_THAT(errors.take(),
                testing::UnorderedElementsAre(testing::HasSubstr("ui/gone.png"), testing::HasSubstr("ui/grown.png")));
}

}  // namespace
}  // namespace pf
