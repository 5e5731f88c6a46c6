// A damaged file of the writable folder is set aside and the pack's copy serves, whatever kind of file it is.
#include <filesystem>
#include <functional>
#include <iterator>

#include "model/core/new_lang.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"
#include "platform/layout/layout.h"
#include "platform/render/image.h"
#include "platform/render/pictures.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeletons.h"
#include "support/gallery.h"
#include "support/runtime_test.h"
#include "tables/lookup.h"
#include "tables/t_partner_lv_table.h"

namespace test {
namespace {

struct DamagedFiles : RuntimeTest {
    using RuntimeTest::RuntimeTest;

    /// Puts a damaged copy of a pack's file into the writable folder, loads it, and tells whether it was set aside.
    template <class Load>
    void expectSetAside(const std::string& name, const std::string& damage, Load load) {
        SCOPED_TRACE(name);
        writeFile(name, damage);
        EXPECT_TRUE(load());
        expectReport("set aside the damaged " + name);
        const std::string home = runtime().files().writablePath();
        EXPECT_FALSE(std::filesystem::exists(home + name));
        EXPECT_EQ(pf::readFile(home + "set_aside/" + name), damage);
    }
};

TEST_F(DamagedFiles, TheCopyInThePackServesATableALayoutAPictureASkeletonAndTexts) {
    expectSetAside("tables/t_partner_lv_table.tsv", "", [] { return !tables::all<tables::PartnerLv>().empty(); });
    expectSetAside("ui/new_backpack_scene.json", "{\"cut",
                   [] { return pf::loadLayout("ui/new_backpack_scene.json") != nullptr; });
    expectSetAside("map_1.png", "not a picture",
                   [] { return pf::Engine::current().pictures().get("map_1.png") != nullptr; });
    const std::string skeleton = "character/800201/800201_b/800201_b.ExportJson";
    expectSetAside(skeleton, "[1,",
                   [&] { return pf::Engine::current().service<pf::Skeletons>().load(skeleton) != nullptr; });
    expectSetAside("lang/text_cn/demo.json", "",
                   [] { return gm::Common::NewLang::getInstance().getText("demo", 1) == "line 9  text 1"; });
}

// A file that parses but is refused, when it is read or when a layout is built from it, is set aside in the same way.
TEST_F(DamagedFiles, AThemeOrALayoutThatParsesButIsRefusedIsSetAside) {
    expectSetAside("theme.json", R"({"templates": {"x": {"inherits": "x"}}})",
                   [] { return pf::loadLayout("ui/new_backpack_scene.json") != nullptr; });
    expectSetAside("ui/new_chatitem.json", R"({"root": "no_such_kind"})",
                   [] { return pf::loadLayout("ui/new_chatitem.json") != nullptr; });
}

TEST_F(DamagedFiles, AThemeWithoutTheKindsIsSetAsideWhenALayoutNeedsThem) {
    expectSetAside("theme.json", R"({"colors": {}})", [] { return pf::loadLayout("ui/login_scene.json") != nullptr; });
}

bool showsPicture(const std::string& name) {
    return pf::Engine::current().pictures().get(name) != nullptr;
}

// A sheet and its texture that disagree may either be at fault: each copy of the writable folder goes.
TEST_F(DamagedFiles, ASheetOrTextureWhoseFramesLieOutsideItIsSetAside) {
    const std::string tiny = *pf::readFile(pf::packFolder() + "/res/ui/clipmask.png");
    expectSetAside("ui/friend.plist", R"(<plist version="1.0"><dict><key>frames</key><dict>
<key>friend_spouse_bg.png</key><dict><key>frame</key><string>{{1,1},{64,9000}}</string></dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>friend.png</string></dict></dict></plist>)",
                   [] { return showsPicture("friend_spouse_bg.png"); });
    expectSetAside("ui/level_pk.png", tiny, [] { return showsPicture("level_pk_vs.png"); });

    writeFile("ui/loading2.png", tiny);
    expectSetAside("ui/loading2.plist", *pf::readFile(pf::packFolder() + "/res/ui/loading2.plist"),
                   [] { return showsPicture("loading_2.png"); });
    expectReport("set aside the damaged ui/loading2.png");
    EXPECT_FALSE(runtime().files().readWritten("ui/loading2.png"));
}

// A picture whose body is cut, though its header and its end stand, reads its size but would be drawn blank: the
// pack's whole copy serves instead.
TEST_F(DamagedFiles, APictureWhoseBodyIsCutIsSetAside) {
    const std::string whole = *pf::readFile(pf::packFolder() + "/res/map_1.png");
    const pf::Size size = pf::measureImage(whole);
    expectSetAside("map_1.png", whole.substr(0, whole.size() / 2) + whole.substr(whole.size() - 12), [&] {
        const pf::FramePtr frame = pf::Engine::current().pictures().get("map_1.png");
        return frame && frame->texture->size() == size && frame->texture->filePath().starts_with(pf::packFolder());
    });
}

// An index cut within its last line would send that line's frame to a sheet of no such name.
TEST_F(DamagedFiles, ASheetIndexCutShortIsSetAside) {
    const std::string whole = *pf::readFile(pf::packFolder() + "/res/sheet_index.txt");
    const size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
    const std::string lastFrame = whole.substr(lastLine, whole.find('\t', lastLine) - lastLine);
    expectSetAside("sheet_index.txt", whole.substr(0, whole.rfind('\t') + 3), [&] { return showsPicture(lastFrame); });
}

TEST_F(DamagedFiles, ASoundThatIsNeitherMp3NorWavIsSetAside) {
    expectSetAside("audio/effect/click.mp3", "no sound at all", [] {
        return pf::Engine::current().service<pf::Audio>().playEffect("audio/effect/click.mp3").has_value();
    });
}

struct DamagedSounds : GalleryWindow, DamagedFiles {
    DamagedSounds() : DamagedFiles({.window = &window}) {}
};

// With a sound device, a sound that looks like MP3 but that the mixer cannot decode is set aside too.
TEST_F(DamagedSounds, ASoundThatTheMixerCannotDecodeIsSetAside) {
    const std::string noise = "ID3" + std::string(500, 'x');
    auto& audio = pf::Engine::current().service<pf::Audio>();
    expectSetAside("audio/effect/click.mp3", noise,
                   [&] { return audio.playEffect("audio/effect/click.mp3").has_value(); });
    expectSetAside("audio/music/main.mp3", noise, [&] {
        audio.playMusic("audio/music/main.mp3");
        return audio.isMusicPlaying();
    });
}

// The set-aside folder is the client's own: whatever a damaged disk or a hostile update left at its path makes way,
// a link without what it leads to. Where the file cannot be moved, it is removed, so that the pack's copy serves.
TEST_F(DamagedFiles, WhateverStandsWhereTheSetAsideFolderShouldBeMakesWay) {
    namespace fs = std::filesystem;
    const std::string home = runtime().files().writablePath();
    const std::string name = "ui/new_chatitem.json";
    const pf::TemporaryFolder outside;
    pf::writeFileAtomically(outside.path() + "ui/theirs.json", "not the client's");
    const auto load = [&] {
        return pf::loadFirstSound(runtime().files(), name, [](const std::string& path) {
            if (pf::readWhole(path) == "{\"cut") throw pf::Error("damaged");
            return path;
        });
    };
    const struct {
        const char* what;
        std::function<void()> leave;
        bool keepsACopy;
    } obstacles[] = {
        {"a file", [&] { pf::writeFileAtomically(home + "set_aside", "x"); }, true},
        {"a link to a folder outside", [&] { fs::create_directory_symlink(outside.path(), home + "set_aside"); }, true},
        {"a link to nowhere", [&] { fs::create_symlink(home + "nowhere", home + "set_aside"); }, true},
        {"a file where a folder should be", [&] { pf::writeFileAtomically(home + "set_aside/ui", "x"); }, true},
        {"a link where a folder should be",
         [&] {
             fs::create_directories(home + "set_aside"),
                 fs::create_directory_symlink(outside.path() + "ui", home + "set_aside/ui");
         },
         true},
        {"a folder where the file should go", [&] { fs::create_directories(home + "set_aside/" + name + "/x"); },
         false},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.what);
        fs::remove_all(home + "set_aside");
        obstacle.leave();
        writeFile(name, "{\"cut");
        EXPECT_TRUE(load().starts_with(pf::packFolder()));
        expectReport((obstacle.keepsACopy ? "set aside the damaged " : "removed the damaged ") + name);
        EXPECT_FALSE(fs::exists(home + name));
        EXPECT_EQ(pf::readFile(home + "set_aside/" + name),
                  obstacle.keepsACopy ? std::optional("{\"cut") : std::nullopt);
        EXPECT_EQ(pf::readFile(outside.path() + "ui/theirs.json"), "not the client's");
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(outside.path()), {}), 2);
    }
}

TEST_F(DamagedFiles, AFileWithoutAnotherCopyStaysWhereItIsAndItsFaultIsTold) {
    writeFile("ui/only_here.json", "{");
    EXPECT_THROW(pf::loadLayout("ui/only_here.json"), pf::Error);
    EXPECT_TRUE(runtime().files().readWritten("ui/only_here.json"));
}

}  // namespace
}  // namespace test
