/*
 * Runs the updater to its end against a resource site kept in a local folder, then checks the
 * writable folder, the texts shown and the errors reported. The fixture fills and publishes the
 * site. Each launch() builds a new fetcher and updater over the fixture's file system, so a later
 * launch in a test finds what the earlier ones left on disk. Changes made with put() and drop()
 * are followed by publish(), while damage() writes behind the manifest's back. The later tests
 * turn to links, odd archives and lengths that the server misstates, and to the memory that an
 * update may hold.
 */
#include "app/update/auto_update.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/update/resource_fetcher.h"
#include "platform/base/error_log.h"
#include "platform/io/archive.h"
#include "platform/io/digest.h"
#include "platform/io/first_sound.h"
#include "platform/io/http.h"
#include "support/app/resource_site.h"

namespace fw {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// One launch against the site, and what it showed.
struct Launch : UpdateDisplay {
    // The fraction is dropped. The number of texts also tells launch() when to break off, so each
    // call counts as one step.
    void showProgress(double, const std::string& text) override { texts.push_back(text); }
    // A text that is not empty ends the loop in launch(), as entering the game does.
    void showError(const std::string& text) override { error = text; }

    std::vector<std::string> texts;
    std::string error;
    bool entered = false;
    /// Whether the voice messages were asked to find their folder before the game was entered.
    bool speechReloaded = false;
    // As the tests expect it: empty after a first install, false when nothing had changed, true
    // once changes were fetched.
    std::optional<bool> hadUpdated;
    /// The writable folder's files when the game was entered, before the files left for later were looked for.
    std::vector<std::string> writtenAtEntry;
};

// Of the published files, shipped.txt matches the pack and needs no fetching. The settings and the
// loading screen have steps of their own, which leaves a.txt and 图 b.txt as the two that "下载资源
// 0/2" counts.
struct AutoUpdateTest : testing::Test {
    AutoUpdateTest() {
        pf::writeFileAtomically(root.path() + "pack/res/shipped.txt", "as shipped");
        site.put("res/shipped.txt", "as shipped");
        site.put("res/a.txt", "one");
        site.put("res/图 b.txt", "two");
        site.put("src/resourcemanager", R"({"connections": 1})");
        site.put("res/ui/update_screen.json", "{}");
        site.publish();
    }

    /// Runs an update to its end and then what it left for after the start, or drops it like a killed process once it
    /// has shown `mostTexts` texts.
    Launch launch(size_t mostTexts = 1000) {
        Launch launch;
        // The updater uses the fetcher and the fetcher uses this, so the order of declaration
        // matters: they are destroyed in reverse, also when a launch is dropped with requests
        // under way.
        const auto http = pf::makeHttp();
        ResourceFetcher manager(files, *http, site.url());
        AutoUpdate update(
            files, manager, launch,
            [&] {
                launch.entered = true;
                launch.writtenAtEntry = written();
            },
            [&] { launch.speechReloaded = !launch.entered; });
        update.start();
        // Requests advance only while they are polled. The loop ends on entry, on an error or at
        // the chosen number of texts; the default of 1000 is far above the seven that a first
        // launch shows.
        while (!launch.entered && launch.error.empty() && launch.texts.size() < mostTexts) {
            http->poll();
            usleep(200);
        }
        // Files left for later are fetched only once the game was entered. The list of written
        // files was taken at entry, so it does not include them.
        while (launch.entered && !manager.pollWaitList()) {
            http->poll();
            usleep(200);
        }
        launch.hadUpdated = update.hadUpdated();
        return launch;
    }

    // Bare names without their folders, so ui/update_screen.json appears as update_screen.json.
    // They are sorted because a directory is walked in no fixed order.
    std::vector<std::string> written() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(files.writablePath() + "res")) {
            if (entry.is_regular_file()) names.push_back(entry.path().filename());
        }
        std::ranges::sort(names);
        return names;
    }

    // Writes straight into the site's folder without publishing, so that the digests published
    // before still describe the old bytes.
    void damage(const std::string& name, const std::string& bytes) const {
        pf::writeFileAtomically(site.folder() + name, bytes);
    }

    pf::ErrorLog errors;
    test::ResourceSite site;
    pf::TemporaryFolder root;
    // Built from root's path, so it must be declared after root. Some tests assign another one
    // with a new home, which gives them an empty writable folder over the same pack.
    pf::FileSystem files = pf::FileSystem::forPack(root.path() + "home", root.path() + "pack");
};

TEST_F(AutoUpdateTest, FetchesWhatDiffersThenNothingThenTheChanges) {
    const Launch first = launch();
    EXPECT_TRUE(first.entered);
    EXPECT_EQ(first.hadUpdated, std::nullopt);
    // Four steps and then the count from 0/2 to 2/2 make seven texts. The test that kills an
    // update at each step relies on this number.
    EXPECT_THAT(first.texts, ElementsAre("下载版本文件...", "更新客户端版本文件...", "更新资源管理器...",
                                         "更新加载界面...", "下载资源 0/2", "下载资源 1/2", "下载资源 2/2"));
    EXPECT_EQ(files.read("图 b.txt"), "two");
    EXPECT_EQ(files.read("ui/update_screen.json"), "{}");
    // The pack's copy already has the published bytes, so no second copy is written.
    EXPECT_FALSE(files.readWritten("res/shipped.txt"));
    EXPECT_FALSE(first.speechReloaded);  // the files fetched went first

    const Launch second = launch();
    EXPECT_TRUE(second.entered);
    EXPECT_EQ(second.hadUpdated, false);
    EXPECT_THAT(second.texts, ElementsAre());
    EXPECT_TRUE(second.speechReloaded);

    // Under the same manifest, a file that has gone missing is fetched again once the game has started.
    std::filesystem::remove(files.writablePath() + "res/a.txt");
    // The manifest is unchanged, so the loss does not delay the start: a.txt is absent from the
    // list taken at entry and is back when launch() returns.
    const Launch afterLoss = launch();
    EXPECT_THAT(afterLoss.texts, ElementsAre());
    EXPECT_THAT(afterLoss.writtenAtEntry, ElementsAre("update_screen.json", "图 b.txt"));
    EXPECT_EQ(files.read("a.txt"), "one");

    // Now the site's copy differs from the pack's, so one is written and is read in its place. The
    // dropped a.txt must be deleted from the writable folder.
    site.put("res/shipped.txt", "patched");
    site.drop("res/a.txt");
    site.publish();
    EXPECT_EQ(launch().hadUpdated, true);
    EXPECT_EQ(files.read("shipped.txt"), "patched");
    EXPECT_FALSE(files.exists("a.txt"));
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(AutoUpdateTest, TheServersDigestIsWrittenOnlyWhenItChanged) {
    namespace fs = std::filesystem;
    const std::string digest = files.writablePath() + "src/server_version_md5";
    ASSERT_TRUE(launch().entered);
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // Set back by a day, so that a rewrite shows even where file times are coarse.
    fs::last_write_time(digest, longAgo);

    EXPECT_TRUE(launch().entered);
    EXPECT_EQ(fs::last_write_time(digest), longAgo);
    EXPECT_TRUE(fs::is_empty(files.writablePath() + "downloads"));

    site.put("res/a.txt", "changed");
    site.publish();
    EXPECT_EQ(launch().hadUpdated, true);
    EXPECT_EQ(pf::readFile(digest), pf::readFile(site.folder() + "src/server_version_md5"));
    EXPECT_EQ(files.read("a.txt"), "changed");
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(AutoUpdateTest, WhatAKilledUpdateLeftHalfFetchedIsRemovedAndItsFolderKept) {
    const std::string drafts = files.writablePath() + "downloads/";
    // One draft lies directly in the folder and one in a subfolder, as both have to go.
    pf::writeFileAtomically(drafts + "7", "half");
    pf::writeFileAtomically(drafts + "unpacked/8", "half");
    const auto http = pf::makeHttp();
    // Constructing the fetcher is enough to clear the drafts; nothing is started or polled here.
    ResourceFetcher manager(files, *http, site.url());
    // is_empty() throws when the path does not exist, so this also checks that the folder itself
    // was kept.
    EXPECT_TRUE(std::filesystem::is_empty(drafts));
}

TEST_F(AutoUpdateTest, AnUpdateKilledAtAnyStepIsCompletedByTheNext) {
    // The seventh text is the last of a full first launch, so steps 1 to 6 each break off before
    // the end.
    for (size_t step = 1; step <= 6; ++step) {
        files = pf::FileSystem::forPack(root.path() + std::to_string(step), root.path() + "pack");
        EXPECT_FALSE(launch(step).entered);
        // After a kill the file is either absent or whole, never a part of it.
        EXPECT_THAT(files.read("a.txt"), AnyOf(std::nullopt, "one"));
        EXPECT_TRUE(launch().entered);
        EXPECT_EQ(files.read("a.txt"), "one");
        EXPECT_EQ(files.read("图 b.txt"), "two");
    }
}

TEST_F(AutoUpdateTest, ADamagedFileStopsItsStepAndReplacesNothing) {
    const std::pair<const char*, const char*> cases[] = {{"server_version.zip", "下载版本文件出错"},
                                                         {"resourcemanager.zip", "更新资源管理器出错"},
                                                         {"updateui.zip", "更新加载界面出错"},
                                                         {"res/a.txt", "下载资源出错"}};
    for (const auto& [name, text] : cases) {
        damage(name, "garbled");
        EXPECT_EQ(launch().error, text);
        EXPECT_FALSE(files.readWritten(name));
        // Publishing again repairs the step that just failed, so that the next case gets past it
        // and fails at its own, later one.
        site.publish();
    }
    EXPECT_TRUE(launch().entered);
}

TEST_F(AutoUpdateTest, AFileThatFailedToLoadIsFetchedAgainByTheNextLaunch) {
    site.put("res/shipped.txt", "patched");
    site.publish();
    ASSERT_TRUE(launch().entered);
    // An emptied copy under an unchanged manifest: only loading the file can reveal the damage.
    pf::writeFileAtomically(files.writablePath() + "res/shipped.txt", "");
    const auto nonEmpty = [](const std::string& path) {
        std::string text = pf::readWhole(path);
        if (text.empty()) throw pf::Error("empty");
        return text;
    };
    // The loader throws on the written copy, which is then set aside, and the pack's copy is
    // loaded instead.
    EXPECT_EQ(pf::loadFirstSound(files, "shipped.txt", nonEmpty), "as shipped");
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("set aside the damaged res/shipped.txt")));

    const Launch next = launch();
    // Unlike a file that is merely missing, one that was set aside is fetched before the game is
    // entered, and its progress is shown.
    EXPECT_THAT(next.texts, ElementsAre("下载资源 0/1", "下载资源 1/1"));
    EXPECT_EQ(pf::loadFirstSound(files, "shipped.txt", nonEmpty), "patched");
    EXPECT_FALSE(std::filesystem::exists(files.writablePath() + "set_aside"));
}

TEST_F(AutoUpdateTest, AnArchiveThatTheServerDoesNotListIsNotAskedFor) {
    site.drop("src/resourcemanager");
    site.drop("res/ui/update_screen.json");
    site.publish();
    const Launch first = launch();
    EXPECT_TRUE(first.entered);
    EXPECT_THAT(first.texts, ElementsAre("下载版本文件...", "更新客户端版本文件...", "下载资源 0/2", "下载资源 1/2",
                                         "下载资源 2/2"));
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(AutoUpdateTest, AGarbledDigestStartsTheGameAndAMissingOneDoesNot) {
    // Something that is not a digest, such as a web page sent in its place: the game starts with
    // what it has and fetches nothing.
    damage("src/server_version_md5", "<html>");
    EXPECT_TRUE(launch().entered);
    EXPECT_FALSE(files.exists("a.txt"));

    std::remove((site.folder() + "src/server_version_md5").c_str());
    EXPECT_EQ(launch().error, "网络环境不好，请查看网络");
}

TEST_F(AutoUpdateTest, NothingIsWrittenOrDeletedThroughALink) {
    ASSERT_TRUE(launch().entered);
    const std::string outside = root.path() + "outside/";
    pf::writeFileAtomically(outside + "a.txt", "mine");
    pf::writeFileAtomically(outside + "图 b.txt", "mine too");
    std::filesystem::remove_all(files.writablePath() + "res");
    // The whole res folder now leads outside, to files named like those that the update wants to
    // change and to delete.
    std::filesystem::create_directory_symlink(outside, files.writablePath() + "res");
    site.put("res/a.txt", "changed");
    site.drop("res/图 b.txt");
    site.publish();

    EXPECT_EQ(launch().error, "下载资源出错");
    EXPECT_EQ(pf::readFile(outside + "a.txt"), "mine");
    EXPECT_EQ(pf::readFile(outside + "图 b.txt"), "mine too");
    // The deletion that was refused is reported here, while the refused write shows as the
    // launch's error.
    EXPECT_THAT(errors.messages(), ElementsAre(HasSubstr("cannot delete res/图 b.txt")));
}

// The set-aside folder and the drafts' folder are the client's own: an update that lists a file there, which could
// stop every later launch, fails, and the next honest one goes on.
TEST_F(AutoUpdateTest, AnUpdateThatWritesIntoTheClientsOwnFoldersFails) {
    for (const std::string name : {"set_aside", "set_aside/res/a.txt", "downloads", "downloads/1"}) {
        SCOPED_TRACE(name);
        site.put(name, "not the client's");
        site.publish();
        EXPECT_EQ(launch().error, "下载资源出错");
        // Asks for a regular file, because the client may have a folder of its own at that path.
        EXPECT_FALSE(pf::isFile(files.writablePath() + name));
        site.drop(name);
        site.publish();
        EXPECT_TRUE(launch().entered);
    }
}

// Whatever stands where those folders should be, a file or a link, goes, and what a link leads to stays.
TEST_F(AutoUpdateTest, WhateverStandsWhereTheClientsOwnFoldersShouldBeMakesWay) {
    namespace fs = std::filesystem;
    const std::string outside = root.path() + "outside/";
    pf::writeFileAtomically(outside + "theirs.txt", "not the client's");
    for (const std::string folder : {"set_aside", "downloads"}) {
        for (const bool link : {false, true}) {
            SCOPED_TRACE(folder + (link ? " as a link" : " as a file"));
            // Each of the four combinations gets its own home, so that each launch is a full first
            // one.
            files = pf::FileSystem::forPack(root.path() + folder + std::to_string(link), root.path() + "pack");
            fs::create_directories(files.writablePath());
            link ? fs::create_directory_symlink(outside, files.writablePath() + folder)
                 : void(pf::writeFileAtomically(files.writablePath() + folder, "left by a damaged disk"));
            EXPECT_TRUE(launch().entered);
            EXPECT_EQ(files.read("a.txt"), "one");
            // symlink_status() does not follow links, so a link left in place would show as a link
            // and not as the folder it leads to.
            const fs::file_status left = fs::symlink_status(files.writablePath() + folder);
            EXPECT_THAT(left.type(), AnyOf(fs::file_type::not_found, fs::file_type::directory));
            EXPECT_EQ(pf::readFile(outside + "theirs.txt"), "not the client's");
        }
    }
    EXPECT_THAT(errors.take(), ElementsAre());
}

TEST_F(AutoUpdateTest, AnArchiveThatReachesOutsideOrIsTooLargeIsRefusedWhole) {
    // Builds an archive with an ordinary entry, "fine", ahead of the odd one. The upper 16 bits of
    // external_attr hold the Unix mode, and 0o120777 marks the entry as a symbolic link.
    const auto archiveWith = [&](const std::string& name, const std::string& mode) {
        const std::string script = "import zipfile as z; a = z.ZipFile('" + root.path() + "evil.zip', 'w'); " +
                                   "a.writestr('fine', 'x'); i = z.ZipInfo('" + name + "'); i.external_attr = " + mode +
                                   " << 16; a.writestr(i, 'x'); a.close()";
        EXPECT_EQ(std::system(("python3 -c \"" + script + "\"").c_str()), 0);
        return pf::readFile(root.path() + "evil.zip").value();
    };
    for (const auto& evil : {archiveWith("../out", "0"), archiveWith("/out", "0"), archiveWith("link", "0o120777")}) {
        damage("server_version.zip", evil);
        // The digest is made to match the archive, so that the refusal must come from the entries
        // and not from a wrong digest.
        damage("src/server_version_md5", formatDigestFile(pf::md5(evil)));
        EXPECT_EQ(launch().error, "下载版本文件出错");
        // The ordinary entry comes first, so it would be here if the archive were unpacked until
        // the odd one was met.
        EXPECT_FALSE(files.exists("fine"));
    }
    // Two entries of one byte each. Both limits are inclusive: 2 entries and 2 bytes pass, and one
    // less of either throws.
    const std::string twoBytes = archiveWith("other", "0");
    EXPECT_EQ(pf::readArchive(twoBytes, {.mostEntries = 2, .mostBytes = 2}).size(), 2u);
    EXPECT_THROW(pf::readArchive(twoBytes, {.mostEntries = 2, .mostBytes = 1}), pf::Error);
    EXPECT_THROW(pf::readArchive(twoBytes, {.mostEntries = 1, .mostBytes = 2}), pf::Error);
}

TEST_F(AutoUpdateTest, AnArchiveOfMoreEntriesThanItsKindNeedsIsRefusedWhole) {
    // The entries are empty, so their number has to be the reason for a refusal, not their size.
    const auto archiveOf = [&](int entries) {
        const std::string script = "import zipfile as z; a = z.ZipFile('" + root.path() + "many.zip', 'w'); " +
                                   "[a.writestr(f'res/empty/{i}', '') for i in range(" + std::to_string(entries) +
                                   ")]; a.close()";
        EXPECT_EQ(std::system(("python3 -c \"" + script + "\"").c_str()), 0);
        return pf::readFile(root.path() + "many.zip").value();
    };
    // The game's own archives together hold fewer files than the pack; the manifest's archive holds two.
    site.put("fight.zip", archiveOf(5000));
    site.publish();
    EXPECT_EQ(launch().error, "下载资源出错");
    EXPECT_FALSE(std::filesystem::exists(files.writablePath() + "res/empty"));

    site.drop("fight.zip");
    site.publish();
    const std::string five = archiveOf(5);
    damage("server_version.zip", five);
    damage("src/server_version_md5", formatDigestFile(pf::md5(five)));
    EXPECT_EQ(launch().error, "下载版本文件出错");
    EXPECT_FALSE(std::filesystem::exists(files.writablePath() + "res/empty"));
}

/// The most memory that the process has held since `startCounting`, beyond what it held then.
class MemoryPeak {
public:
    // Writing 5 to clear_refs resets the process's peak, VmHWM, to what it holds now. The
    // temporary stream is flushed and closed at the end of the statement.
    MemoryPeak() : _before(readStatus("VmRSS:")) { std::ofstream("/proc/self/clear_refs") << "5"; }
    // The kernel gives both values in kB. With 51200 held before and a peak of 204800, this
    // returns 150.
    long megabytes() const { return (readStatus("VmHWM:") - _before) / 1024; }

private:
    static long readStatus(const std::string& field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            // stol() skips the blanks after the colon and stops before the unit, so "VmHWM:
            // 204800 kB" gives 204800.
            if (line.starts_with(field)) return std::stol(line.substr(field.size()));
        }
        return 0;
    }

    long _before;
};

TEST_F(AutoUpdateTest, AnUpdateHoldsLittleMemoryWhateverTheServerSays) {
    // 64 bits wide, because 2048 * MB below is 2^31, one more than a 32-bit int can hold.
    constexpr std::uint64_t MB = 1 << 20;
    // Less than the five files of 40 MB together, and less than four of them at once (160 MB), so
    // bodies kept whole in memory would exceed it.
    constexpr int MOST_MB = 150;
    const auto big = [](int file) { return "res/big/" + std::to_string(file) + ".bin"; };
    site.put("src/resourcemanager", R"({"connections": 16})");
    for (int file = 1; file <= 5; ++file) site.putZeros(big(file), 40 * MB);
    site.publish();
    {
        // Starts after the site has been filled and published, so that this preparation does not
        // count.
        const MemoryPeak peak;
        EXPECT_TRUE(launch().entered);
        EXPECT_LT(peak.megabytes(), MOST_MB);
    }
    EXPECT_EQ(std::filesystem::file_size(files.writablePath() + big(5)), 40 * MB);
    EXPECT_LE(site.mostAtOnce(), 4) << "though the server's settings ask for 16";

    // Lengths of gigabytes are refused before they come, and a body that names no length is cut off at the most
    // that such a file can be.
    for (int file = 1; file <= 5; ++file) site.put(big(file), "changed");
    site.publish();
    for (int file = 1; file <= 4; ++file) site.lie(big(file), 2048 * MB, 2048 * MB);
    site.lie(big(5), std::nullopt, 2048 * MB);
    {
        const MemoryPeak peak;
        EXPECT_EQ(launch().error, "下载资源出错");
        EXPECT_LT(peak.megabytes(), MOST_MB);
    }
    // The copy from the first launch keeps its size, so the failed update replaced nothing.
    EXPECT_EQ(std::filesystem::file_size(files.writablePath() + big(5)), 40 * MB);
    // The body that was cut off leaves no draft behind.
    EXPECT_TRUE(std::filesystem::is_empty(files.writablePath() + "downloads"));
}

}  // namespace
}  // namespace fw
