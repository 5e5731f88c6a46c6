// The folders of what other players send, head pictures and voices: bounded in size whatever they held before, and
// kept inside the writable folder.
#include <filesystem>
#include <fstream>
#include <random>

#include "model/core/head_plugin.h"
#include "model/core/speech_plugin.h"
#include "platform/io/file_system.h"
#include "platform/render/image.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

namespace fs = std::filesystem;
using fw::HeadPlugin;

constexpr std::uintmax_t MB = 1 << 20;

class PeerFolders : public test::ModelTest {
protected:
    static HeadPlugin& heads() { return HeadPlugin::getInstance(); }
    static fs::path folder() { return fs::path(fw::Runtime::current().files().writablePath()) / "head"; }
    static fs::path fileOf(int user) { return folder() / ("0_" + std::to_string(user) + ".img"); }

    /// A picture of noise, so that it packs into nearly `side` * `side` * 4 bytes.
    static std::string picture(int side) {
        pf::Pixels pixels{side, side, std::vector<std::uint8_t>(side * side * 4)};
        std::mt19937 noise;
        for (std::uint8_t& byte : pixels.rgba) byte = std::uint8_t(noise());
        const std::string file = fw::Runtime::current().files().writablePath() + "noise.png";
        pf::savePng(pixels, file);
        return *pf::readFile(file);
    }

    /// A file that an earlier run left, of that size and date.
    static void leave(const fs::path& file, std::uintmax_t bytes, fs::file_time_type written) {
        fs::create_directories(file.parent_path());
        std::ofstream(file).put('x');
        fs::resize_file(file, bytes);
        fs::last_write_time(file, written);
    }

    static std::uintmax_t bytesIn(const fs::path& where) {
        std::uintmax_t total = 0;
        for (const auto& entry : fs::recursive_directory_iterator(where))
            total += entry.is_regular_file() ? entry.file_size() : 0;
        return total;
    }
};

// Earlier runs' pictures go by their dates, then this run's in the order stored; a picture that went is forgotten.
TEST_F(PeerFolders, TheLeastRecentlyWrittenGoFirstAndAreForgotten) {
    const auto now = fs::file_time_type::clock::now();
    constexpr int EARLIER = 100000;  // players whose heads an earlier run stored
    leave(fileOf(EARLIER), MB, now - std::chrono::hours(1));
    leave(fileOf(EARLIER + 1), MB, now - std::chrono::hours(2));
    const std::string head = picture(120);
    ASSERT_LT(head.size(), HeadPlugin::MAX_PICTURE_BYTES);
    std::map<int, int> wentAt;  // user: the store after which the file was gone
    const int stores = static_cast<int>(HeadPlugin::MOST_FOLDER_BYTES / head.size()) + 10;
    for (int user = 1; user <= stores; ++user) {
        ASSERT_TRUE(heads().saveHead({0, std::uint32_t(user)}, head));
        for (const int earlier : {EARLIER, EARLIER + 1, 1, 2}) {
            if ((earlier > 2 || earlier < user) && !fs::exists(fileOf(earlier))) wentAt.emplace(earlier, user);
        }
    }
    ASSERT_EQ(wentAt.size(), 4u);
    EXPECT_LT(wentAt[EARLIER + 1], wentAt[EARLIER]);
    EXPECT_LT(wentAt[EARLIER], wentAt[1]);
    EXPECT_LT(wentAt[1], wentAt[2]);
    EXPECT_EQ(heads().checkHead({0, 1}), std::nullopt);
    EXPECT_EQ(heads().checkHead({0, std::uint32_t(stores)}),
              HeadPlugin::Head("head/0_" + std::to_string(stores) + ".img"));
    EXPECT_LE(bytesIn(folder()), HeadPlugin::MOST_FOLDER_BYTES);
}

// Files dated in the future would be the newest for ever: each new head would be the first to go.
TEST_F(PeerFolders, FilesDatedInTheFutureGoBeforeTheHeadsOfThisRun) {
    const auto in2100 = fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 74);
    for (int user = 900; user < 904; ++user) leave(fileOf(user), 4 * MB, in2100);  // players no head of this run has
    const std::string head = picture(16);
    for (int user = 1; user <= 20; ++user) ASSERT_TRUE(heads().saveHead({0, std::uint32_t(user)}, head));
    for (int user = 1; user <= 20; ++user) {
        EXPECT_TRUE(fs::exists(fileOf(user))) << user;
        EXPECT_TRUE(heads().checkHead({0, std::uint32_t(user)})) << user;
    }
    int futureLeft = 0;
    for (int user = 900; user < 904; ++user) futureLeft += fs::exists(fileOf(user));
    EXPECT_EQ(futureLeft, 3);
}

// The voices of a server are bounded as the heads are, and dated files of the future let new ones stay as well.
TEST_F(PeerFolders, FilesDatedInTheFutureGoBeforeTheVoicesOfThisRun) {
    auto& speech = fw::SpeechPlugin::getInstance();
    const auto in2100 = fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 74);
    const std::string home = fw::Runtime::current().files().writablePath();
    const std::string server = fw::SpeechPlugin::convertToHashFileName("1").bucketFolder;
    for (int file = 0; file < 4; ++file) {
        leave(home + server.substr(0, server.find('/')) + "/0/" + std::to_string(file) + ".amr", 4 * MB, in2100);
    }
    for (int voice = 1; voice <= 20; ++voice) {
        const std::string name = std::to_string(voice);
        speech.createSpeechFolder(name);
        ASSERT_TRUE(speech.writeRecordFileBinary(name, std::string(1000, 'v')));
    }
    for (int voice = 1; voice <= 20; ++voice) EXPECT_TRUE(speech.isRecordFileExist(std::to_string(voice))) << voice;
    EXPECT_LE(bytesIn(home + server.substr(0, server.find('/'))), fw::SpeechPlugin::MOST_VOICE_BYTES);
}

// A head folder or a voice folder that is a link leads outside: nothing is written or deleted there.
TEST_F(PeerFolders, NothingIsWrittenOrDeletedThroughALink) {
    const pf::TemporaryFolder outside;
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (int user = 1; user <= 6; ++user)
        leave(fs::path(outside.path()) / ("0_" + std::to_string(user) + ".img"), 3 * MB, longAgo);
    fs::create_directory_symlink(outside.path(), folder());
    EXPECT_FALSE(heads().saveHead({0, 7}, picture(16)));
    heads().delHead({0, 1});
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), {}), 6);
    EXPECT_EQ(bytesIn(outside.path()), 18 * MB);

    auto& speech = fw::SpeechPlugin::getInstance();
    const std::string voice = "123";
    const std::string bucket = fw::SpeechPlugin::convertToHashFileName(voice).bucketFolder;
    fs::create_directory_symlink(outside.path(),
                                 fw::Runtime::current().files().writablePath() + bucket.substr(0, bucket.find('/')));
    speech.createSpeechFolder(voice);
    EXPECT_FALSE(speech.writeRecordFileBinary(voice, "spoken"));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(outside.path()), {}), 6);
}

}  // namespace
}  // namespace gm
