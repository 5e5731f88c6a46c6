// The first launch of a new player: the update from an ordinary web server, the log-in screen and a new role.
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

}  // namespace
}  // namespace gm
