// The pictures that a launch decodes on other threads: the files that the last launch's first frame showed.
#include "platform/render/pictures_ahead.h"

#include <gmock/gmock.h>

#include "platform/nodes/sprite.h"
#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using namespace colors;

struct Offscreen {
    Window window{{.offscreen = true}};
};

class PicturesAheadTest : public testing::Test, public Offscreen, public test::EngineRig {
protected:
    PicturesAheadTest() : EngineRig(&window) {
        writePicture("shown.png", 10, 10, {Red});
        writePicture("hidden.png", 10, 10, {Blue});
    }

    std::string path(const std::string& name) const { return folder.path() + name; }
    std::string list() { return engine.files().read(LIST).value_or("none"); }

    /// Draws a first frame that shows one file and not the other, with pictures decoded ahead from the list.
    void drawFirstFrame() {
        engine.pictures().decodeAheadWith(std::make_shared<PicturesAhead>(path(LIST)));
        scene->add<Sprite>("shown.png")->setPosition({5, 5});
        scene->add<Sprite>("hidden.png")->setVisible(false);
        engine.draw();
    }

    static constexpr char LIST[] = "first_frame_pictures.txt";
};

TEST_F(PicturesAheadTest, TheFirstFrameListsTheFilesThatItShowedAndWritesTheListOnlyWhenItChanged) {
    drawFirstFrame();
    EXPECT_EQ(list(), path("shown.png") + "\n");

    // The same files in another order, and a repeated line: nothing to write.
    const std::string same = path("shown.png") + "\n" + path("shown.png") + "\n";
    engine.files().write(LIST, same);
    PicturesAhead ahead(path(LIST));
    ahead.rememberFirstFrame({path("shown.png")});
    EXPECT_EQ(list(), same);
    ahead.rememberFirstFrame({});
    EXPECT_EQ(list(), same) << "only the first frame counts";
    EXPECT_THAT(errors.take(), testing::ElementsAre());
}

TEST_F(PicturesAheadTest, ListedFilesAreTakenOnceAndOnlyFromTheSameBytes) {
    const std::string shown = engine.files().require("shown.png");
    const std::string hidden = engine.files().require("hidden.png");
    engine.files().write("broken.png", shown.substr(0, 40));
    engine.files().write(LIST, path("shown.png") + "\n" + path("hidden.png") + "\n" + path("broken.png") + "\n" +
                                   path("missing.png") + "\n/dev/zero\n" + folder.path() + "\n");
    PicturesAhead ahead(path(LIST));

    const auto pixels = ahead.take(path("shown.png"), shown);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->rgba, decodeImage(shown).rgba);
    EXPECT_FALSE(ahead.take(path("shown.png"), shown)) << "once only";
    EXPECT_FALSE(ahead.take(path("hidden.png"), shown)) << "the file has changed since";
    EXPECT_FALSE(ahead.take(path("broken.png"), shown.substr(0, 40)));
    EXPECT_FALSE(ahead.take(path("missing.png"), ""));
    EXPECT_FALSE(ahead.take("/dev/zero", "")) << "no plain file: never read";
    EXPECT_FALSE(ahead.take(path("unlisted.png"), hidden));
}

TEST_F(PicturesAheadTest, APictureDecodedAheadDrawsTheSameAndABrokenOneIsReportedWhenDrawn) {
    engine.files().write(LIST, path("shown.png") + "\n" + path("broken.png") + "\n");
    const std::string png = engine.files().require("shown.png");
    engine.files().write("broken.png", std::string(png).replace(png.find("IDAT") + 4, 8, "garbage!"));
    scene->add<Sprite>("broken.png")->setPosition({30, 5});
    drawFirstFrame();
    EXPECT_EQ(window.pixelAt({5, 5}), Red);
    EXPECT_EQ(window.pixelAt({30, 5}), Black);
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

}  // namespace
}  // namespace pf
