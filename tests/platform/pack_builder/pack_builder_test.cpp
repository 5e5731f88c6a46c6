// Runs the real pack_builder on small content folders and loads what it makes as the game does.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/pictures.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using testing::HasSubstr;

// Recipes go as JSON into a content folder, the real builder runs on it as a separate process, and
// then the tests read its log or load the pack through the engine's own files and pictures. The
// order matters: content first, then build(), and only then output() or sizeOf(). Content, pack
// and log lie in one folder that lasts through a test, so a second build() finds what the first
// one made. Several tests rest on that to see what is made again, reported again or removed.
struct PackBuilderTest : testing::Test, test::EngineRig {
    PackBuilderTest() { engine.files().addSearchPath(folder.path() + "pack/res"); }
    // A test whose own expectations hold still fails if anything is left in errors, so a load that
    // no line checks is covered too.
    void TearDown() override { EXPECT_THAT(errors.take(), testing::IsEmpty()); }

    // Writing a name a second time replaces that file, which is how tests change a recipe between
    // two builds.
    void writeContent(const std::string& name, const std::string& text) {
        writeFileAtomically(folder.path() + "content/" + name, text);
    }

    bool build() {
        // The quotes keep a path with spaces in one argument. The log is truncated by each run, so
        // it tells of the last build alone, and 2>&1 comes after the file so that both streams
        // land in it.
        const auto command =
            fmt::format("'{0}/pack_builder' '{1}content' '{1}pack' > '{1}log' 2>&1", executableFolder(), folder.path());
        return std::system(command.c_str()) == 0;
    }

    // Needs a build() before it, since that is what creates the log.
    std::string output() const { return readFile(folder.path() + "log").value(); }

    // A picture that is missing gives an empty size, so that the comparison fails with the
    // picture's name instead of a null frame being read.
    Size sizeOf(const std::string& picture) {
        const FramePtr frame = engine.pictures().get(picture);
        return frame ? frame->size : Size();
    }
};

TEST_F(PackBuilderTest, PatternsNameFilesAndTheFirstRecipeWins) {
    // $1 is the value that the name's braces took, and a shorter list in the recipe starts over:
    // n08, n09 and n10 take widths 4, 6 and 4 and heights 8, 9 and 10.
    writeContent("art/a.json", R"({"n{08..10}.png": "rect {4,6}x$1", "s.plist": {"both.png": "disc 12"},
        "strip.png": "digits 10x20 +-", "map_{1,2}.jpg": "scenery 1100x64 snow slice=$1"})");
    // The n08.png here comes second and gives way without failing the build, while own.png joins
    // the sheet that a.json began.
    writeContent("art/b.json",
                 R"({"n08.png": "rect 99", "s.plist": {"both.png": "disc 12", "own.png": "word 7 30x20"}})");
    ASSERT_TRUE(build()) << output();
    // The strip is two signs of 10 pixels, so 20 wide. The scenery of 1100 pixels is cut at 1024,
    // which leaves 76 for the second slice.
    const std::pair<std::string, Size> expected[] = {
        {"n08.png", {4, 8}},   {"n09.png", {6, 9}},     {"n10.png", {4, 10}},      {"both.png", {12, 12}},
        {"own.png", {30, 20}}, {"strip.png", {20, 20}}, {"map_1.jpg", {1024, 64}}, {"map_2.jpg", {76, 64}}};
    for (const auto& [picture, size] : expected) EXPECT_EQ(sizeOf(picture), size) << picture;
}

// The game finds a frame in whichever sheet comes first; two sheets may share one only if they draw it alike.
TEST_F(PackBuilderTest, AFrameInTwoSheetsIsDrawnAlikeInBoth) {
    writeContent("art/a.json", R"({"s.plist": {"alike.png": "disc 12", "apart.png": "disc 12"}})");
    writeContent("art/b.json", R"({"t.plist": {"alike.png": "disc 12", "apart.png": "disc 99"}})");
    EXPECT_FALSE(build());
    EXPECT_THAT(output(), HasSubstr("apart.png: drawn differently in s.plist and t.plist"));
    // The frame that both sheets draw by the same recipe must not be blamed along with the other.
    EXPECT_THAT(output(), testing::Not(HasSubstr("alike.png")));

    // Only the second file changes, and the build passes: the failure before it leaves nothing
    // behind that fails this one.
    writeContent("art/b.json", R"({"t.plist": {"alike.png": "disc 12", "apart.png": "disc 12"}})");
    EXPECT_TRUE(build()) << output();
}

// A sheet holds one picture of a name: two recipes that draw it differently would lose one of them.
TEST_F(PackBuilderTest, TwoRecipesOfAFrameInOneSheetAgree) {
    writeContent("art/a.json", R"({"s.plist": {"alike.png": "disc 12", "apart_{1,2}.png": "disc 12"}})");
    // The clash shows only once the pattern in a.json is expanded: its apart_2.png is a disc, this
    // one an emoji, with the same number 12.
    writeContent("art/b.json", R"({"s.plist": {"alike.png": "disc 12", "apart_2.png": "emoji 👑 12"}})");
    EXPECT_FALSE(build());
    EXPECT_THAT(output(), HasSubstr("b.json: s.plist: apart_2.png is drawn differently by another recipe"));
    EXPECT_THAT(output(), testing::Not(HasSubstr("alike.png")));

    // So do two of one file, which may name a sheet twice.
    writeContent("art/b.json", R"({"s.plist": {"twice.png": "disc 12"}, "s.plist": {"twice.png": "disc 20"}})");
    EXPECT_FALSE(build());
    EXPECT_THAT(output(), HasSubstr("b.json: s.plist: twice.png is drawn differently by another recipe"));
}

// A sheet names the ink of each frame that has clear pixels around it, so that a draw one pixel to a pixel fills only
// that.
TEST_F(PackBuilderTest, ASheetNamesTheInkOfFramesWithClearBorders) {
    writeContent("art/a.json", R"({"s.plist": {"full.png": "rect 12", "word.png": "word 7 60x40"}})");
    ASSERT_TRUE(build()) << output();
    EXPECT_EQ(engine.pictures().get("full.png")->ink, std::nullopt);
    const auto word = engine.pictures().get("word.png");
    ASSERT_TRUE(word->ink);
    // The intersection equals the ink only if the ink lies wholly within the frame.
    EXPECT_EQ(Rect({}, word->size).intersection(*word->ink), *word->ink);
    EXPECT_LT(word->ink->width * word->ink->height, 60 * 40 * 0.8);
    // An empty ink would pass the two checks before this one.
    EXPECT_GT(word->ink->width * word->ink->height, 0);
}

// The index describes a sheet of one frame, which then loads without its property list; a copy in the writable
// folder is read all the same.
TEST_F(PackBuilderTest, TheIndexDescribesASheetOfOneFrame) {
    // Three cases: a sheet of one frame that is all ink, a sheet of two frames, and a sheet of one
    // frame with clear borders.
    writeContent("art/a.json", R"({"one.plist": {"lone.png": "rect 12x10"}, "two.plist": {"a.png": "disc 8",
        "b.png": "rect 6"}, "inked.plist": {"word.png": "word 7 60x40"}})");
    ASSERT_TRUE(build()) << output();
    const std::string index = engine.files().require("sheet_index.txt");
    // The frame starts at 1,1 and has a border of one pixel on each side, so a frame of 12 by 10
    // makes a sheet of 14 by 12. The other two sheets get no numbers in the index and still need
    // their property lists.
    EXPECT_THAT(index, HasSubstr("lone.png\tone.plist\t1,1,12,10\t14,12\n"));
    EXPECT_THAT(index, HasSubstr("a.png\ttwo.plist\n"));
    EXPECT_THAT(index, HasSubstr("word.png\tinked.plist\n"));

    // With the list spoilt, the frame can load only from what the index says.
    writeFileAtomically(folder.path() + "pack/res/one.plist", "no longer read");
    EXPECT_EQ(sizeOf("lone.png"), Size(12, 10));
    EXPECT_EQ(engine.pictures().get("lone.png")->texture->size(), Size(14, 12));
    EXPECT_EQ(sizeOf("b.png"), Size(6, 6));

    const std::string plist = readFile(folder.path() + "pack/res/inked.plist").value();
    std::string ownCopy = plist;
    // The counts 8 and 9 are the lengths of the names replaced. The list must name both the frame
    // and its image anew, or the copy would not stand for one.plist.
    ownCopy.replace(ownCopy.find("word.png"), 8, "lone.png");
    engine.files().write("one.plist", ownCopy.replace(ownCopy.find("inked.png"), 9, "one.png"));
    engine.files().write("one.png", readFile(folder.path() + "pack/res/inked.png").value());
    // A fresh Pictures, because the engine's own has already loaded lone.png from the pack. The
    // size 60 by 40 then shows that the copy won over the index's 12 by 10.
    Pictures pictures(engine.files());
    EXPECT_EQ(pictures.get("lone.png")->size, Size(60, 40));
}

TEST_F(PackBuilderTest, OnlyWhatChangedIsMadeAndOnlyItsOwnStaleFilesGo) {
    writeContent("art/a.json", R"({"{kept,old}.png": "star", "character/1": "beast 🐢", "head.png": "face @1"})");
    writeContent("layouts/ui/a.json", "{}");
    // A file that the builder did not make, lying among its results: it must outlive the removal
    // of stale ones.
    writeFileAtomically(folder.path() + "pack/res/foreign.tsv", "rows");
    ASSERT_TRUE(build()) << output();
    EXPECT_EQ(engine.files().read("ui/a.json"), "{}");
    // Nothing changed, so nothing is made and the log stays empty.
    ASSERT_TRUE(build());
    EXPECT_EQ(output(), "");

    const auto oldHead = engine.files().require("head.png");
    // The text of head.png's recipe is unchanged, but it draws the face of model 1, whose recipe
    // did change. So two are made, the model and the head, while kept.png is left alone and
    // old.png, which no recipe names now, goes.
    writeContent("art/a.json", R"({"kept.png": "star", "character/1": "beast 🦀", "head.png": "face @1"})");
    ASSERT_TRUE(build());
    EXPECT_THAT(output(), HasSubstr("made 2"));
    EXPECT_NE(engine.files().require("head.png"), oldHead);
    EXPECT_FALSE(engine.files().exists("old.png"));
    EXPECT_TRUE(engine.files().exists("foreign.tsv"));

    // A result that has vanished is made again although its recipe is the same.
    std::filesystem::remove(engine.files().find("kept.png").value());
    ASSERT_TRUE(build());
    EXPECT_TRUE(engine.files().exists("kept.png"));
}

TEST_F(PackBuilderTest, EveryBadRecipeIsNamedAndTheRestIsStillMade) {
    writeContent("art/a.json", R"({"good.png": "star", "painter.png": "nosuch", "size.png": "rect 99999",
        "option.png": "rect colour=red", "quote.png": "word 'open", "model.png": "face @5", "../outside.png": "star",
        "r{5..1}.png": "star", "fx/family": "nosuch", "voice.mp3": "nosuch", "s.plist": {"frame.png": "emoji"}})");
    writeContent("art/cut.json", "{\"a.png\": ");
    // The second attempt must name every failure again: a recipe that failed may not count as
    // done.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(build());
        for (const char* name : {"painter.png", "size.png", "option.png", "quote.png", "model.png", "outside.png",
                                 "r{5..1}", "fx/family", "voice.mp3", "frame.png", "cut.json"}) {
            EXPECT_THAT(output(), HasSubstr(name));
        }
    }
    EXPECT_TRUE(engine.files().exists("good.png"));
    // From pack/res, the name ../outside.png would have landed here.
    EXPECT_FALSE(readFile(folder.path() + "pack/outside.png"));
}

TEST_F(PackBuilderTest, ModelsStandOnTheirOriginAndOnlyTheirActionsEnd) {
    // The braces of the recipe pair with those of the name: model 1 is the figure, model 2 the
    // beast, both 100 high.
    writeContent("art/a.json", R"({"character/{1,2}": "{figure 👦 cape=red wings=white,beast 🐕} 100"})");
    ASSERT_TRUE(build()) << output();
    for (const int id : {1, 2}) {
        const auto model = scene->add<Skeleton>(fmt::format("character/{0}/{0}_a/{0}_a.ExportJson", id));
        EXPECT_NEAR(model->poseBox().y, 0, 4);
        EXPECT_NEAR(model->poseBox().height, 100, 8);
        for (const std::size_t bone : model->data()->drawOrder) EXPECT_TRUE(model->data()->bones[bone].smallInkPicture);
        // After run(2) only stand and move still play, as they loop; the other actions have ended.
        for (const std::string name : {"stand", "move", "attack1", "attack2", "attack3_6", "suffer", "die"}) {
            model->play(name);
            run(2);
            EXPECT_EQ(model->isPlaying(), name == "stand" || name == "move") << name;
        }
        // Idle lies in a skeleton file of its own. Nothing is expected on this line; what it
        // leaves in errors fails the test in TearDown.
        make<Skeleton>(fmt::format("character/{0}/{0}_idle/{0}_idle.ExportJson", id))->play("idle");
    }
}

TEST_F(PackBuilderTest, EveryEffectFamilyShowsAndLastsItsTime) {
    // $1 puts each family's name into its own recipe, so every effect's id is its family.
    writeContent(
        "art/a.json",
        R"({"fx/{slash,claw,burst,hit,nova,smoke,flash,gather,beam,pillar,bolt,rain,spikes,heal,popup,aura,flame,shield,orb,missile,swirl,sparkle,halo,outline,stun,prop,bob}": "$1 🎁 time=2 once moves=play"})");
    ASSERT_TRUE(build()) << output();
    // The ids come from the folders that were made, so a family added to the pattern is tested
    // without another list.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() + "pack/res/fx")) {
        const std::string id = entry.path().filename();
        const auto effect = scene->add<Skeleton>(fmt::format("fx/{0}/{0}.ExportJson", id));
        EXPECT_TRUE(effect->hasMovement(id));
        effect->play("play");
        // Half of time=2: the effect must still be playing and drawing. The second run(1) reaches
        // its end.
        run(1);
        EXPECT_GT(engine.draw().quads, 0) << id;
        EXPECT_TRUE(effect->isPlaying()) << id;
        run(1);
        EXPECT_FALSE(effect->isPlaying()) << id;
        // Otherwise its quads could count for the next effect's draw.
        effect->removeFromParent();
    }
}

}  // namespace
}  // namespace pf
