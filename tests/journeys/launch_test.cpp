// The first launch of a new player: the update from an ordinary web server, the log-in screen and a new role; and the
// launches after a hostile update or a damaged disk.
#include <filesystem>

#include "model/core/world_status.h"
#include "platform/io/file_system.h"
#include "support/app/journey.h"
#include "support/app/resource_site.h"

namespace gm {
namespace {

using namespace testing;

constexpr char LOGIN_SCREEN[] = "res/ui/login_scene.json";
constexpr char UPDATE_SCREEN[] = "res/ui/update_screen.json";

/// Replaces the first occurrence of a text in a file of the client's own pack.
std::string edited(const std::string& name, std::string_view from, std::string_view to) {
    std::string bytes = pf::readFile(pf::packFolder() + name).value();
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << name;
    return bytes.replace(at, from.size(), to);
}

/// A site that serves the client's pack with a new log-in button and a new update screen.
struct NewRelease {
    NewRelease() {
        site.putFolder(pf::packFolder());
        site.put(LOGIN_SCREEN, edited(LOGIN_SCREEN, "'进入游戏'", "'踏上旅途'"));
        site.put(UPDATE_SCREEN, edited(UPDATE_SCREEN, "'正在检查更新...'", "'正在检查新版本...'"));
        site.publish();
    }

    pf::TemporaryFolder home;
    test::ResourceSite site;
};

struct LaunchJourney : NewRelease, test::Journey {
    LaunchJourney() : Journey({.home = home.path(), .resources = site.url()}) {}
};

TEST_F(LaunchJourney, UpdatesFromAWebServerAndANewPlayerMakesARole) {
    awaitLoginScreen();
    EXPECT_TRUE(pilot::showsText("踏上旅途"));
    EXPECT_THAT(pf::readFile(home.path() + UPDATE_SCREEN), Optional(HasSubstr("正在检查新版本...")));

    signIn("newcomer");
    EXPECT_NE(worldStatus().mapId(), 0);
    EXPECT_TRUE(worldStatus().inStory());
}

/// A hostile site: the client's pack with a file where the client sets damaged files aside, and a theme of the wrong
/// shape, which the game's layouts would have to set aside there.
struct HostileRelease {
    HostileRelease() {
        site.putFolder(pf::packFolder());
        site.put("set_aside", "not a folder");
        site.put("res/theme.json", R"({"colors": "none"})");
        site.publish();
    }

    test::ResourceSite site;
};

struct LaunchAfterAHostileUpdate : test::StrictTest {
    /// One launch of the client, until it shows the text.
    static void launch(const std::string& home, const std::string& resources, std::string_view shows) {
        pilot::Pilot client({.home = home, .resources = resources});
        EXPECT_TRUE(client.stepUntil([&] { return pilot::showsText(shows); })) << shows;
    }

    pf::TemporaryFolder home;
    HostileRelease hostile;
    NewRelease honest;
};

// The update screen comes up on the pack's own theme and layouts whatever the hostile update left, and the honest
// site's update mends the rest.
TEST_F(LaunchAfterAHostileUpdate, EveryLaterLaunchComesUpAndTheHonestSiteMendsTheHome) {
    for (int time = 0; time < 2; ++time) launch(home.path(), hostile.site.url(), "下载资源出错");
    EXPECT_FALSE(pf::isFile(home.path() + "set_aside"));
    launch(home.path(), honest.site.url(), "踏上旅途");
    EXPECT_EQ(pf::readFile(home.path() + "res/theme.json"), pf::readFile(pf::packFolder() + "res/theme.json"));
    launch(home.path(), "", "踏上旅途");
}

// A disk may leave the same: the client comes up on the pack's theme, and the next update fetches the damaged one
// again.
TEST_F(LaunchAfterAHostileUpdate, ADamagedDiskThatLeftTheSameStopsNoLaunch) {
    pf::writeFileAtomically(home.path() + "set_aside", "not a folder");
    pf::writeFileAtomically(home.path() + "res/theme.json", R"({"colors": "none"})");
    launch(home.path(), "", "进入游戏");
    expectReport("set aside the damaged res/theme.json");
    launch(home.path(), honest.site.url(), "踏上旅途");
    EXPECT_FALSE(std::filesystem::exists(home.path() + "set_aside"));
}

}  // namespace
}  // namespace gm
