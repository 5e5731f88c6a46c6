// The pictures that a launch decodes on other threads: the files that the last launch's first frame showed; and those
// that a town makes ready for the screens opened from it.
#include "platform/render/pictures_ahead.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/nodes/sprite.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using namespace colors;

// Compares against what BorderedPixels::of makes of the plain pixels. Width and height leave the
// border out while the buffer holds it, one pixel on each side: a 10 by 10 picture has 12 * 12 * 4
// = 576 bytes. The sizes are compared first, because std::equal would otherwise read past the end
// of a smaller buffer.
bool sameBordered(const BorderedPixels& bordered, const Pixels& pixels) {
    const auto expected = BorderedPixels::of(pixels.rgba, pixels.width, pixels.height);
    const size_t bytes = static_cast<size_t>(pixels.width + 2) * (pixels.height + 2) * 4;
    return bordered.width == pixels.width && bordered.height == pixels.height &&
           std::equal(expected.rgba.get(), expected.rgba.get() + bytes, bordered.rgba.get());
}

struct Offscreen {
    Window window{{.offscreen = true}};
};

// Bases are built in the order in which they are listed, so Offscreen must stay before EngineRig:
// the rig's constructor is given the address of the window.
class PicturesAheadTest : public testing::Test, public Offscreen, public test::EngineRig {
protected:
    PicturesAheadTest() : EngineRig(&window) {
        writePicture("shown.png", 10, 10, {Red});
        writePicture("hidden.png", 10, 10, {Blue});
    }

    // Joined without a separator, so the folder's path has to end with one.
    std::string path(const std::string& name) const { return folder.path() + name; }
    // Answers "none" for a list that was never written, which tells it apart from an empty one.
    std::string list() { return engine.files().read(LIST).value_or("none"); }

    /// Draws a first frame that shows one file and not the other, with pictures decoded ahead from the list.
    void drawFirstFrame() {
        // A test that wants files decoded ahead writes the list before it calls this; otherwise
        // the frame drawn below writes the first one.
        engine.pictures().decodeAheadWith(std::make_shared<PicturesAhead>(path(LIST), engine.files()));
        scene->add<Sprite>("shown.png")->setPosition({5, 5});
        scene->add<Sprite>("hidden.png")->setVisible(false);
        engine.draw();
    }

    /// Removes the files, then draws the pictures at their places: what was made ahead reads none of them.
    void drawWithTheFilesGone(std::initializer_list<const char*> files,
                              std::initializer_list<std::pair<const char*, Vec2>> shown) {
        for (const char* file : files) std::filesystem::remove(path(file));
        for (const auto& [name, at] : shown) scene->add<Sprite>(name)->setPosition(at);
        engine.draw();
    }

    static constexpr char LIST[] = "first_frame_pictures.txt";
};

TEST_F(PicturesAheadTest, TheFirstFrameListsTheFilesThatItShowedAndWritesTheListOnlyWhenItChanged) {
    drawFirstFrame();
    EXPECT_EQ(list(), "shown.png\n");

    // The same files in another order, and a repeated line: nothing to write.
    const std::string same = "shown.png\nshown.png\n";
    // Writing the list anew would leave a single line, so finding both lines afterwards shows that
    // nothing was written.
    engine.files().write(LIST, same);
    PicturesAhead ahead(path(LIST), engine.files());
    ahead.rememberFirstFrame({"shown.png"});
    EXPECT_EQ(list(), same);
    // If a later frame counted too, this empty one would clear the list.
    ahead.rememberFirstFrame({});
    EXPECT_EQ(list(), same) << "only the first frame counts";
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

TEST_F(PicturesAheadTest, ListedFilesAreTakenOnceAndOnlyFromTheSameBytes) {
    const std::string shown = engine.files().require("shown.png");
    const std::string hidden = engine.files().require("hidden.png");
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes keep the size readable but
    // hold no pixels.
    engine.files().write("broken.png", shown.substr(0, 40));
    engine.files().makeFolder("inner");
    const TemporaryFolder elsewhere;
    const std::string outside = elsewhere.path() + "shown.png";
    // A real picture with the very bytes that are asked for below: only its place outside the
    // search paths can make the take fail.
    writeFileAtomically(outside, shown);
    engine.files().write(
        LIST, "shown.png\nhidden.png\nbroken.png\nmissing.png\n/dev/zero\n../shown.png\n" + outside + "\ninner\n");
    PicturesAhead ahead(path(LIST), engine.files());

    const auto picture = ahead.take("shown.png", shown);
    ASSERT_TRUE(picture && picture->bordered);
    EXPECT_TRUE(sameBordered(*picture->bordered, decodeImage(shown)));
    EXPECT_FALSE(ahead.take("shown.png", shown)) << "once only";
    // The bytes handed in are those of the other picture, as if the file had been replaced after
    // it was decoded. Stale pixels must not be given out for them.
    EXPECT_FALSE(ahead.take("hidden.png", shown)) << "the file has changed since";
    EXPECT_FALSE(ahead.take("broken.png", shown.substr(0, 40)));
    EXPECT_FALSE(ahead.take("missing.png", ""));
    // Good picture bytes do not help a name that is not in the list.
    EXPECT_FALSE(ahead.take("unlisted.png", hidden));
    // The c_str() is needed because all items of a braced list must have one type for the loop to
    // deduce it. /dev/zero has no end, so reading it whole would never finish.
    for (const std::string name : {"/dev/zero", "../shown.png", outside.c_str(), "inner"}) {
        EXPECT_FALSE(ahead.take(name, shown)) << name << ": found by no search path, never read";
    }
}

TEST_F(PicturesAheadTest, AListedPictureTooLargeForAPageComesWithTheCoverageOfItsRows) {
    // One clear row over two opaque ones, wider than a page takes.
    Pixels wide{Atlas::LARGEST_SIDE + 1, 3, std::vector<std::uint8_t>((Atlas::LARGEST_SIDE + 1) * 3 * 4, 0)};
    // Skips one row of four-byte pixels, then makes the other two rows white and opaque.
    std::fill(wide.rgba.begin() + (Atlas::LARGEST_SIDE + 1) * 4, wide.rgba.end(), 255);
    savePng(wide, path("wide.png"));
    engine.files().write(LIST, "wide.png\n");
    PicturesAhead ahead(path(LIST), engine.files());
    const auto picture = ahead.take("wide.png", engine.files().require("wide.png"));
    ASSERT_TRUE(picture && picture->rows);
    EXPECT_FALSE(picture->bordered);
    EXPECT_EQ(picture->pixels.rgba, wide.rgba);
    // Rows are counted from the top, and the end is exclusive: rows 1 and 2 are both shown and
    // opaque, which gives 1 to 3 twice.
    EXPECT_EQ(
        std::tie(picture->rows->shownFrom, picture->rows->shownTo, picture->rows->opaqueFrom, picture->rows->opaqueTo),
        std::tuple(1, 3, 1, 3));
}

TEST_F(PicturesAheadTest, TwoInstallsThatShareAHomeEachDecodeTheirOwnFilesByTheSameList) {
    writePicture("a/shown.png", 10, 10, {Red});
    writePicture("b/shown.png", 10, 10, {Blue});
    engine.files().write(LIST, "shown.png\n");
    // The list holds a name without a folder, so each install finds its own file by it. Red and
    // blue files differ in their bytes, so a take that succeeds shows that the right one was
    // decoded.
    for (const std::string install : {"a/", "b/"}) {
        PicturesAhead ahead(path(LIST), FileSystem(path("home"), {path(install)}));
        const std::string own = *readFile(path(install + "shown.png"));
        const auto picture = ahead.take("shown.png", own);
        ASSERT_TRUE(picture && picture->bordered) << install;
        EXPECT_TRUE(sameBordered(*picture->bordered, decodeImage(own))) << install;
        ahead.rememberFirstFrame({"shown.png"});
        EXPECT_EQ(list(), "shown.png\n") << "unchanged";
    }
}

TEST_F(PicturesAheadTest, APictureDecodedAheadDrawsTheSameAndABrokenOneIsReportedWhenDrawn) {
    engine.files().write(LIST, "shown.png\nbroken.png\n");
    const std::string png = engine.files().require("shown.png");
    // Overwrites the first eight bytes of the compressed pixels, just past the chunk's type,
    // without changing the file's length. The header still gives a size, so the sprite gets a
    // frame and the damage only shows in decoding.
    engine.files().write("broken.png", std::string(png).replace(png.find("IDAT") + 4, 8, "garbage!"));
    scene->add<Sprite>("broken.png")->setPosition({30, 5});
    drawFirstFrame();
    EXPECT_EQ(window.pixelAt({5, 5}), Red);
    EXPECT_EQ(window.pixelAt({30, 5}), Black);
    // Exactly one report: the failed decoding ahead adds none of its own to that of the draw.
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

TEST_F(PicturesAheadTest, AWorkerReadsTheCoverageOfTheRowsWhereAskedAndAnswersNullForABrokenFile) {
    // Two clear rows over four opaque ones, of a colour a pixel, so that each edge that a border repeats differs.
    Pixels skyline{8, 6, std::vector<std::uint8_t>(8 * 6 * 4, 0)};
    // Starts at byte 64, past two rows of 8 pixels. Every fourth byte is an opaque alpha, and the
    // others are i * 37 cut to a byte: the first opaque pixel is 64, 101, 138.
    for (size_t i = 8 * 2 * 4; i < skyline.rgba.size(); ++i) {
        skyline.rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 37);
    }
    savePng(skyline, path("skyline.png"));
    // Takes a full path, not a name to look up, and get() waits for the worker to finish.
    auto picture = decodeOnWorker(path("skyline.png"), DecodedFor::ItsOwnTexture).get();
    ASSERT_TRUE(picture && picture->rows);
    EXPECT_EQ(
        std::tie(picture->rows->shownFrom, picture->rows->shownTo, picture->rows->opaqueFrom, picture->rows->opaqueTo),
        std::tuple(2, 6, 2, 6));
    EXPECT_EQ(picture->pixels.rgba, skyline.rgba);
    // For a page, bordered as the page would border them.
    auto forAPage = decodeOnWorker(path("skyline.png"), DecodedFor::APage).get();
    ASSERT_TRUE(forAPage && forAPage->bordered);
    EXPECT_FALSE(forAPage->rows);
    EXPECT_TRUE(sameBordered(*forAPage->bordered, skyline));
    engine.files().write("broken.png", "not a picture");
    // A file that cannot be decoded comes back as null through the future, not as an exception.
    EXPECT_FALSE(decodeOnWorker(path("broken.png"), DecodedFor::ItsOwnTexture).get());
}

/// Calls `makeNext` once a frame, as a town does, until every picture is made: the frames that it took, or 0 if it did
/// not end within a few seconds.
int framesToMake(PicturesMadeAhead& ahead, Gpu& gpu) {
    // Counts from 1, so that 0 is free to mean failure. A thousand sleeps of 5 ms bound the wait
    // to about five seconds, and give the workers time to decode between frames.
    for (int frame = 1; frame <= 1000; ++frame) {
        if (ahead.makeNext(gpu)) return frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
}

TEST_F(PicturesAheadTest, PicturesMadeAheadComeToTheGpuABandAFrameAndTheirFirstDrawReadsNoFile) {
    // Five bands cover 595 of the 600 rows, and a sixth takes the last five.
    writePicture("wide.png", 1100, 600, {Red, Green});  // 119 rows a band: six bands
    writeSheet("sheet", 8, {Blue, Yellow});
    ASSERT_TRUE(engine.pictures().loadSheet("sheet.plist"));
    const FramePtr wide = engine.pictures().get("wide.png");
    const FramePtr framed = engine.pictures().get("1.png");
    PicturesMadeAhead ahead({wide, framed});

    // At least six, not exactly: frames spent waiting for the decoding count too.
    EXPECT_GE(framesToMake(ahead, window.gpu()), 6);
    EXPECT_FALSE(wide->texture->needsUpload()) << "written to its texture of its own";
    EXPECT_TRUE(framed->texture->needsUpload()) << "decoded, and placed in a page by its first draw";
    // Once everything is made, further calls go on answering true.
    EXPECT_TRUE(ahead.makeNext(window.gpu()));

    // Centred at 550, 300, the wide picture covers 0 to 1100 across, red in its left half and
    // green in its right.
    drawWithTheFilesGone({"wide.png", "sheet.png"}, {{"wide.png", {550, 300}}, {"1.png", {5, 5}}});
    EXPECT_EQ(window.pixelAt({100, 100}), Red);
    EXPECT_EQ(window.pixelAt({1000, 500}), Green);
    EXPECT_EQ(window.pixelAt({5, 5}), Yellow);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

TEST_F(PicturesAheadTest, PicturesMadeAheadKeepWhatWasMadeThroughAPurgeUntilTheyAreFirstDrawn) {
    writePicture("wide.png", 1100, 600, {Red, Green});
    // Only the object made here holds these two frames besides the cache, since no sprite shows
    // them yet.
    PicturesMadeAhead ahead({engine.pictures().get("wide.png"), engine.pictures().get("shown.png")});
    ASSERT_GT(framesToMake(ahead, window.gpu()), 0);

    // As after the log-in: the town's first frame, which shows neither, ends a purge.
    engine.pictures().purgeUnused();
    scene->add<Sprite>("hidden.png")->setPosition({5, 5});
    engine.draw();
    // The small picture lies beyond the wide one's corner at 1100, 600, so each pixel read below
    // belongs to one picture alone.
    drawWithTheFilesGone({"wide.png", "shown.png"}, {{"wide.png", {550, 300}}, {"shown.png", {1120, 620}}});
    EXPECT_EQ(window.pixelAt({100, 100}), Red);
    EXPECT_EQ(window.pixelAt({1120, 620}), Red);
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

}  // namespace
}  // namespace pf
