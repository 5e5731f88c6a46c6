// A tree's pictures, decoded on worker threads before it first shows.
#include "platform/nodes/tree_pictures.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/nodes/sprite.h"
#include "platform/nodes/text.h"
#include "platform/render/gpu.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/text/glyph_atlas.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using namespace colors;
using testing::ElementsAre;
using testing::HasSubstr;

// A base rather than a member, because the window must exist before EngineRig is given its address
// and must outlast it.
struct Offscreen {
    Window window{{.offscreen = true}};
};

class TreePicturesTest : public testing::Test, public Offscreen, public test::EngineRig {
protected:
    TreePicturesTest() : EngineRig(&window) {
        // The files the tests share: a red square of 10, and a sheet of two squares of 8 whose
        // frames are called 0.png, green, and 1.png, blue. The panel is already in the scene by
        // now, since members are initialised before this body runs, and starts hidden.
        writePicture("red.png", 10, 10, {Red});
        writeSheet("sheet", 8, {Green, Blue});
        engine.pictures().loadSheet("sheet.plist");
        panel->setVisible(false);
    }

    /// Asks each few milliseconds, for a few seconds at most, as a frame would.
    bool awaitDecoded() {
        for (int tries = 0; tries < 1000; ++tries) {
            // One call both starts what is not yet started and tells whether anything is left, so
            // it has to be repeated until it says yes. When the tries run out the answer is false,
            // and the tests assert on it.
            if (decodePicturesAhead(*panel)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    NodePtr panel = scene->add<Node>();
};

TEST_F(TreePicturesTest, AHiddenTreesPicturesAreDecodedAheadAndItsFirstFrameReadsNoFile) {
    panel->add<Sprite>("red.png")->setPosition({5, 5});
    panel->add<Node>()->add<Sprite>("1.png")->setPosition({30, 5});  // a sheet's frame, deeper down
    ASSERT_TRUE(awaitDecoded());

    // The draw takes what the workers decoded: the files could have gone meanwhile.
    std::filesystem::remove(folder.path() + "red.png");
    // With the files gone, the right colours can only come from what was decoded before the draw.
    std::filesystem::remove(folder.path() + "sheet.png");
    panel->setVisible(true);
    engine.draw();
    EXPECT_EQ(window.pixelAt({5, 5}), Red);
    EXPECT_EQ(window.pixelAt({30, 5}), Blue);
    EXPECT_THAT(errors.take(), ElementsAre());
    EXPECT_TRUE(decodePicturesAhead(*panel)) << "once drawn, nothing is left to decode";
}

TEST_F(TreePicturesTest, APictureTooLargeForTheAtlasIsWrittenAheadInBandsAndItsFirstFrameReadsNoFile) {
    writePicture("wide.png", 1100, 1000, {Red, Green});  // 1.1 million pixels, three bands
    const auto sprite = panel->add<Sprite>("wide.png");
    sprite->setPosition({550, 500});
    Texture& texture = *sprite->frame()->texture;
    // Waits on the texture itself, not through awaitDecoded(), whose repeated calls would write
    // the bands unseen. After this the decoding is done, and the calls below can be counted: one
    // band each, with true from the third.
    for (int tries = 0; tries < 1000 && !texture.decodeAhead(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(texture.decodeAhead());
    EXPECT_FALSE(decodePicturesAhead(*panel));
    EXPECT_FALSE(decodePicturesAhead(*panel));
    EXPECT_TRUE(decodePicturesAhead(*panel)) << "once its third band is written";
    EXPECT_FALSE(texture.needsUpload());

    std::filesystem::remove(folder.path() + "wide.png");
    panel->setVisible(true);
    engine.draw();
    // The sprite's lower left corner is at the origin, so the red half ends at x = 550 and the
    // green one begins there.
    EXPECT_EQ(window.pixelAt({100, 100}), Red);
    EXPECT_EQ(window.pixelAt({1000, 600}), Green);
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(TreePicturesTest, AHiddenTreeToShowStartsOnlyWhatItsFirstFrameShowsAndAnswersWhenThatIsReady) {
    const auto red = panel->add<Sprite>("red.png");
    red->setPosition({5, 5});
    writePicture("blue.png", 10, 10, {Blue});
    const auto tab = panel->add<Sprite>("blue.png");  // a tab that is not open
    tab->setPosition({70, 5});
    tab->setVisible(false);
    writePicture("far.png", 10, 10, {Yellow});
    const auto far = panel->add<Sprite>("far.png");
    // It is visible, but spans -105 to -95, left of the screen.
    far->setPosition({-100, 5});
    EXPECT_FALSE(arePicturesReadyToShow(*panel));
    // A texture answers true here until its decoding has been started, which is how the test tells
    // a picture that was left alone from one that was asked for.
    EXPECT_TRUE(red->frame()->texture->decodesWhenDrawn()) << "asking starts nothing";
    bool ready = false;
    // The assignment keeps the last answer, so that running out of tries can be told from success.
    for (int tries = 0; tries < 1000 && !(ready = decodePicturesToShow(*panel)); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(ready);
    EXPECT_TRUE(arePicturesReadyToShow(*panel));
    // The tree was called ready although these two have not even started: a hidden sprite and one
    // off the screen must not hold it up.
    EXPECT_TRUE(tab->frame()->texture->decodesWhenDrawn());
    EXPECT_TRUE(far->frame()->texture->decodesWhenDrawn());

    std::filesystem::remove(folder.path() + "red.png");
    panel->setVisible(true);
    engine.draw();
    EXPECT_EQ(window.pixelAt({5, 5}), Red);
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(TreePicturesTest, APictureThatDoesNotDecodeIsReadyAndReportedWhenDrawn) {
    const std::string png = engine.files().require("red.png");
    // Overwrites the first eight bytes of the compressed pixels, just after the chunk's name, and
    // leaves the header with the size whole. The picture can still be laid out and fails only when
    // it is decoded.
    engine.files().write("broken.png", std::string(png).replace(png.find("IDAT") + 4, 8, "garbage!"));
    panel->add<Sprite>("broken.png")->setPosition({5, 5});
    // A failed decoding has to count as finished, or whatever waits for this tree would wait for
    // good. The fault is kept for the draw, which reports it once and leaves the place black.
    ASSERT_TRUE(awaitDecoded());
    panel->setVisible(true);
    engine.draw();
    EXPECT_EQ(window.pixelAt({5, 5}), Black);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("broken.png")));
}

TEST_F(TreePicturesTest, AFramesShownPicturesOnTheScreenStartOnWorkersOnceEachAndTheDrawShowsThem) {
    panel->setVisible(true);
    panel->add<Sprite>("red.png")->setPosition({5, 5});
    panel->add<Sprite>("0.png")->setPosition({30, 5});
    panel->add<Sprite>("1.png")->setPosition({50, 5});  // the same sheet
    writePicture("blue.png", 10, 10, {Blue});
    const auto hidden = panel->add<Sprite>("blue.png");
    hidden->setPosition({70, 5});
    hidden->setVisible(false);
    writePicture("far.png", 10, 10, {Yellow});
    const auto far = panel->add<Sprite>("far.png");
    far->setPosition({-100, 5});  // off the screen, as the far parts of a map

    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 2) << "the file and the sheet, not the hidden or far sprite's";
    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 0) << "each is started once";
    // Nothing waits for the workers here: the draw must show the pictures whether or not they have
    // finished.
    engine.draw();
    EXPECT_EQ(window.pixelAt({5, 5}), Red);
    EXPECT_EQ(window.pixelAt({30, 5}), Green);
    EXPECT_EQ(window.pixelAt({50, 5}), Blue);
    EXPECT_EQ(window.pixelAt({70, 5}), Black);

    // What was passed over before is not forgotten. Once one sprite is visible and the other on
    // the screen, the next call starts both.
    hidden->setVisible(true);
    far->setPosition({90, 5});
    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 2);
    engine.draw();
    EXPECT_EQ(window.pixelAt({70, 5}), Blue);
    EXPECT_EQ(window.pixelAt({90, 5}), Yellow);
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(TreePicturesTest, TheRoomOfShownPicturesWithoutAPlaceCountsOnceEachThoseStartedBeforeToo) {
    panel->add<Sprite>("red.png")->setPosition({5, 5});
    // red.png is decoded but not drawn, so it has no place in the atlas yet. The call below must
    // leave it out of the count of pictures started and still add its area.
    ASSERT_TRUE(awaitDecoded());  // before it shows, as what waits for its pictures does
    panel->setVisible(true);
    panel->add<Sprite>("0.png")->setPosition({30, 5});
    panel->add<Sprite>("1.png")->setPosition({50, 5});  // the same sheet, of two frames of 8 side by side
    const PicturesStarted started = decodeShownPicturesAhead(*scene);
    EXPECT_EQ(started.count, 1) << "the sheet";
    // A border of one pixel on each side makes 10 by 10 into 12 by 12, and the sheet's 16 by 8
    // into 18 by 10: 144 + 180 = 324. The two sprites of the sheet add it once.
    EXPECT_EQ(started.atlasArea, 12 * 12 + 18 * 10) << "each with its border";
    engine.draw();
    EXPECT_EQ(decodeShownPicturesAhead(*scene).atlasArea, 0) << "once placed";
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(TreePicturesTest, APictureBorderedOnAWorkerDrawsAsOneDecodedInTheDrawToItsEdges) {
    // Scaled up, a linear sample at each edge reads the border that its page keeps around it.
    writePicture("stripes.png", 4, 4, {Red, Green});
    panel->setVisible(true);
    const auto ahead = panel->add<Sprite>("stripes.png");
    // The same picture from bytes in memory serves as the reference.
    const auto inTheDraw =
        panel->add<Sprite>(engine.pictures().addFromBytes("copy", engine.files().require("stripes.png")));
    ahead->setPosition({100, 100});
    inTheDraw->setPosition({300, 100});
    for (const auto& sprite : {ahead, inTheDraw}) sprite->setScale(20);
    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 1) << "only the file's picture starts on a worker";
    engine.draw();
    // Four pixels scaled by 20 cover 80, or 40 to each side of the centre, so steps from -45 to 45
    // cross all four edges and the background beyond. The sprites are 200 apart, which keeps the
    // sampled squares from meeting.
    for (double x = -45; x <= 45; x += 3) {
        for (double y = -45; y <= 45; y += 3) {
            ASSERT_EQ(window.pixelAt({100 + x, 100 + y}), window.pixelAt({300 + x, 100 + y})) << x << ", " << y;
        }
    }
    // Two equally empty places would also compare equal, so the colours are checked as well.
    EXPECT_EQ(window.pixelAt({70, 100}), Red);
    EXPECT_EQ(window.pixelAt({130, 100}), Green);
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(TreePicturesTest, AShownModelsSheetStartsOnAWorkerOnceAndOneOffTheScreenWaits) {
    // A model of two bones on one sheet: a red and a blue square side by side.
    writePicture("parts.png", 40, 20, {Red, Blue});
    engine.files().write("pair.json", R"({"name": "pair", "size": [40, 20],
      "bones": [{"name": "root"},
                {"name": "left", "parent": "root", "picture": "parts.png", "rect": [0, 0, 20, 20]},
                {"name": "right", "parent": "root", "at": [20, 0], "picture": "parts.png", "rect": [20, 0, 20, 20]}],
      "movements": [{"name": "stand", "frames": 30, "loop": true}]})");
    writePicture("far.png", 10, 10, {Yellow});
    engine.files().write("far.json", R"({"name": "far", "size": [10, 10],
      "bones": [{"name": "root", "picture": "far.png", "rect": [0, 0, 10, 10]}],
      "movements": [{"name": "stand", "frames": 30, "loop": true}]})");
    panel->setVisible(true);
    const auto pair = panel->add<Skeleton>("pair.json");
    pair->setPosition({100, 100});
    const auto far = panel->add<Skeleton>("far.json");
    far->setPosition({-100, 100});

    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 1) << "the shown model's sheet, once for both its bones";
    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 0);
    // Bone 0 is the root without a picture; bone 1 is the red one, and it shares this texture with
    // the blue one.
    Texture& sheet = *pair->data()->bones[1].inkPicture->texture;
    // The file may go only after the worker has read it, so the test waits for the decoding first.
    for (int tries = 0; tries < 1000 && !sheet.decodeAhead(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::filesystem::remove(folder.path() + "parts.png");  // The draw takes what the worker decoded.
    engine.draw();
    // The model stands at its root: the left square is centred there and the right one 20 further
    // on, so these points are the two centres.
    EXPECT_EQ(window.pixelAt({100, 100}), Red);
    EXPECT_EQ(window.pixelAt({120, 100}), Blue);

    // It was counted in neither call above. On the screen its sheet starts now, while the first
    // model's is not started again.
    far->setPosition({200, 100});
    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 1);
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(TreePicturesTest, AModelShownSmallStartsOnlyItsSmallSheet) {
    writePicture("whole.png", 20, 20, {Red});
    writePicture("small.png", 10, 10, {Blue});
    engine.files().write("spot.json", R"({"name": "spot", "size": [20, 20],
      "bones": [{"name": "root", "picture": "whole.png", "small": {"picture": "small.png"}}],
      "movements": [{"name": "stand", "frames": 30, "loop": true}]})");
    panel->setVisible(true);
    const auto spot = panel->add<Skeleton>("spot.json");
    spot->setPosition({100, 100});
    // The picture of 20 is shown at 20 * 0.4 = 8, which the small sheet's 10 pixels still cover.
    spot->setScale(0.4);
    const Bone& bone = spot->data()->bones[0];

    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 1);
    EXPECT_FALSE(bone.smallInkPicture->texture->decodesWhenDrawn());
    EXPECT_TRUE(bone.inkPicture->texture->decodesWhenDrawn());
    // At full size the small sheet no longer suffices, so the large one starts now, and the count
    // of 1 shows that the small one is not started twice.
    spot->setScale(1);
    EXPECT_EQ(decodeShownPicturesAhead(*scene).count, 1);
    EXPECT_FALSE(bone.inkPicture->texture->decodesWhenDrawn());
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(TreePicturesTest, AShownTextsGlyphsArePaintedAheadAsItsDrawWouldAndTheDrawPaintsNoneAgain) {
    // Comes first in the tree, so if hidden texts were painted too, its glyph would take the first
    // place on the page, where the test expects the other.
    scene->add<Text>("岚", 20)->setVisible(false);
    const auto shown = scene->add<Text>("星", 20);
    shown->setPosition({200, 200});
    shown->setScale(2);  // drawn with glyphs of twice the pixels
    const Rect& viewport = window.gpu().viewport();
    // Must be the scale that the draw uses, pixels of the window for each unit of the design.
    // Glyphs are kept by pixel size, so another scale would paint ones that the draw cannot use.
    placeShownGlyphsAhead(*scene, viewport.height / DESIGN_SIZE.height);

    GlyphAtlas& glyphs = engine.service<GlyphAtlas>();
    // Size 20 scaled by 2 is 40. Asking for a glyph that is not there paints it, so its being
    // found proves nothing; its place at the very start of the page is what tells.
    const SpriteFrame star = glyphs.glyph(U'星', 40, 0).picture;
    ASSERT_TRUE(star.texture);
    EXPECT_EQ(star.uv.x, 0) << "the first glyph that the page holds";
    engine.draw();
    // A character that neither text uses, asked for only now, takes the next free place. If it
    // lies directly beside the first glyph, the draw in between added nothing.
    const SpriteFrame next = glyphs.glyph(U'谭', 40, 0).picture;
    EXPECT_EQ(next.texture, star.texture);
    // uv.x is a fraction of the page's width; times 1024 it is in pixels, and equals the width of
    // the one glyph before it.
    EXPECT_EQ(next.uv.x * 1024, star.size.width) << "the draw painted neither text's glyphs";
    EXPECT_THAT(errors.take(), ElementsAre());
}

}  // namespace
}  // namespace pf
