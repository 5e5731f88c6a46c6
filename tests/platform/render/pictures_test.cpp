/*
 * Checks how pictures are found by name, measured, reported when broken, purged and drawn
 * together, on a rig built without a window. Each test starts from one sheet of three frames side
 * by side, so the whole picture and the frames cut from it can be compared. Reports gather in the
 * rig until they are taken, which also empties them, so the loops over broken input take them
 * after each case.
 */
#include "platform/render/pictures.h"

#include <gmock/gmock.h>

#include "platform/nodes/sprite.h"
#include "platform/nodes/text.h"
#include "platform/render/renderer.h"
#include "support/engine_rig.h"
#include "support/live_objects.h"

namespace pf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PicturesTest : public testing::Test, public test::EngineRig {
protected:
    PicturesTest() { writeSheet("ui/set", 8, {colors::Red, colors::Green, colors::Blue}); }

    FileSystem& files = engine.files();
    Pictures& pictures = engine.pictures();
};

TEST_F(PicturesTest, FindsFilesAndIndexedFrames) {
    EXPECT_EQ(pictures.get("ui/set.png")->size, Size(24, 8));
    EXPECT_EQ(pictures.find("1.png"), nullptr);
    // The first name ends with the second and leads to a sheet that does not exist, so matching
    // only the end of a name would pick the wrong line.
    files.write("sheet_index.txt", "11.png\tnone.plist\n1.png\tui/set.plist");
    EXPECT_EQ(Pictures(files).get("1.png")->size, Size(8, 8));
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(PicturesTest, MeasuresAJpegFromItsHeader) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    const auto jpeg = "\xFF\xD8\xFF\xE0\x00\x04zz\xFF\xC0\x00\x08\x08\x00\x20\x01\x00\x03\xFF\xD9"s;
    EXPECT_EQ(pictures.addFromBytes("head", jpeg)->size, Size(256, 32));
}

TEST_F(PicturesTest, BrokenPicturesAreReportedByName) {
    files.write("cut.png", files.require("ui/set.png").substr(0, 40));
    files.write("words.png", "hello");
    files.write("cut.jpg", "\xFF\xD8\xFF\xD9");
    for (const char* name : {"absent.png", "cut.png", "words.png", "cut.jpg"}) {
        EXPECT_EQ(scene->add<Sprite>(name)->frame(), nullptr);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr(name)));
    }
    EXPECT_EQ(engine.draw().quads, 0);
}

TEST_F(PicturesTest, BrokenSheetsAreReportedByNameAndAddNothing) {
    // The third frame starts at 16 and is 8 wide in a picture of 24, so a start of 17 would reach
    // 25, past the edge.
    const std::pair<std::string, std::string> damages[] = {
        {"</plist>", ""}, {"{16,0}", "{17,0}"}, {"{16,0}", "{x,0}"}, {"{16,0}", "{-1,0}"}, {"set.png", "gone.png"}};
    for (const auto& [from, to] : damages) {
        std::string xml = files.require("ui/set.plist");
        files.write("ui/bad.plist", xml.replace(xml.find(from), from.size(), to));
        EXPECT_FALSE(pictures.loadSheet("ui/bad.plist")) << to;
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("ui/bad.plist")));
        // The first frame's own entry is undamaged, yet it must not be added: a sheet loads whole
        // or not at all.
        EXPECT_EQ(pictures.cached("0.png"), nullptr);
    }
}

TEST_F(PicturesTest, PurgeKeepsWhatIsPinnedOrShownAndAReloadSharesTheTexture) {
    pictures.loadSheet("ui/set.plist");
    // Held weakly, so that the test itself does not keep the texture alive through the purge.
    const std::weak_ptr<Texture> whole = pictures.get("ui/set.png")->texture;
    pictures.pin("0.png");
    scene->add<Sprite>("1.png");
    pictures.purgeUnused();
    EXPECT_TRUE(whole.expired());
    ASSERT_TRUE(pictures.cached("0.png") && pictures.cached("1.png"));
    EXPECT_FALSE(pictures.cached("2.png"));
    pictures.loadSheet("ui/set.plist");
    EXPECT_EQ(pictures.get("2.png")->texture, pictures.get("0.png")->texture);
}

// A run that draws nothing, as a journey does, purged often but never pruned the textures of files that it had let go:
// 800 battles' models kept 13 MB of them.
TEST_F(PicturesTest, AFileLoadedAndLetGoAgainAndAgainLeavesNothingBehindThoughNoFrameIsDrawn) {
    const auto loadAndLetGo = [&](int times) {
        for (int time = 0; time < times; ++time) {
            EXPECT_NE(pictures.get("ui/set.png"), nullptr);
            pictures.purgeUnused();
        }
        return ::test::LiveObjects::now().heapBytes;
    };
    // The first hundred rounds let caches and containers reach their usual size. The 2000 after
    // them may then add less than 16,000 bytes, under 8 a round.
    const std::size_t warm = loadAndLetGo(100);
    EXPECT_LT(loadAndLetGo(2000), warm + 16'000);
}

TEST_F(PicturesTest, PicturesTextsAndEffectsShareOneDrawCall) {
    pictures.loadSheet("ui/set.plist");
    for (int i = 0; i < 50; ++i) {
        const auto role = scene->add<Sprite>(i % 2 ? "0.png" : "ui/set.png");
        role->setPosition(20 * i + 20, 100);
        role->setGrey(i % 3 == 0);
        role->add<Sprite>("1.png")->setBlendMode(BlendMode::Additive);
        role->add<Text>("名", TextStyle{.outlineWidth = 1});
    }
    scene->add<Sprite>("2.png")->setPosition(-50, 0);
    const FrameStats stats = engine.draw();
    EXPECT_EQ(stats.drawCalls, 1);
    // Each of the 50 roles gives four quads: itself, its child sprite and two for the outlined
    // character. The sprite at -50 lies outside the window and adds none.
    EXPECT_EQ(stats.quads, 200);
}

}  // namespace
}  // namespace pf
