// The desktop program: a window, the real clock and network, and the client inside.
//
// For the launch benchmark, STARMIST_QUIT_AFTER=login ends it once the log-in screen has been drawn and presented,
// writing a line to its standard output at that moment, and STARMIST_QUIT_AFTER=main as soon as `main` is reached.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "app/client.h"
#include "app/desktop_channel.h"
#include "app/launch_config.h"
#include "framework/view.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/io/tcp.h"
#include "platform/render/pictures_ahead.h"
#include "platform/shell/shell.h"
#include "platform/window/window.h"

namespace {

/// In the writable folder: the picture files that the last launch's first frame showed.
constexpr char FIRST_FRAME_PICTURES[] = "first_frame_pictures.txt";

std::string_view quitAfter() {
    const char* when = std::getenv("STARMIST_QUIT_AFTER");
    return when ? when : "";
}

/// Asked right after a frame was presented: whether that frame showed the log-in screen standing still, since
/// nothing changes between drawing and presenting.
bool showedTheLoginScreen(const gm::Client& client) {
    return !client.isUpdating() && fw::getViewByName("Login.LoginView") && !pf::Engine::current().isChangingScene();
}

}  // namespace

int main() try {
    if (quitAfter() == "main") return EXIT_SUCCESS;
    const bool quitsAtLogin = quitAfter() == "login";
    const std::string writableFolder = gm::defaultWritableFolder();
    // Decoded on other threads while the window and its context are made, which takes the main one a while.
    auto picturesAhead = std::make_shared<pf::PicturesAhead>(writableFolder + "/" + FIRST_FRAME_PICTURES,
                                                             pf::FileSystem::forPack(writableFolder));
    pf::Window window({.title = "星岚奇谭 Starmist"});
    pf::SystemClock clock;
    pf::Random random(pf::Random::freshSeed());
    const auto network = pf::makeTcpNetwork();
    pf::Shell shell;
    shell.account = std::make_shared<gm::DesktopChannel>();
    const bool debugMode = shell.phone->platformId() == pf::PlatformId::Windows;

    gm::Client client({clock, random, *network, shell, debugMode},
                      {.writableFolder = writableFolder, .window = &window, .picturesAhead = std::move(picturesAhead)});
    const auto betweenFrames = [&] {
        network->poll();
        client.betweenFrames();
        return true;
    };
    window.run(betweenFrames, [&] {
        if (!quitsAtLogin || !showedTheLoginScreen(client)) return true;
        std::puts("the log-in screen is drawn");
        std::fflush(stdout);
        return false;
    });
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    pf::log("starmist", fault.what());
    return EXIT_FAILURE;
}
