// The desktop program: a window, the real clock and network, and the client inside.
//
// For the launch benchmark, STARMIST_QUIT_AFTER=login ends it once the log-in screen has been drawn and presented,
// and STARMIST_QUIT_AFTER=main as soon as `main` is reached.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string_view>

#include "app/client.h"
#include "app/launch_config.h"
#include "framework/view.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/io/tcp.h"
#include "platform/shell/shell.h"
#include "platform/window/window.h"

namespace {

std::string_view quitAfter() {
    const char* when = std::getenv("STARMIST_QUIT_AFTER");
    return when ? when : "";
}

/// True once a frame has been presented since the log-in screen first stood still.
class LoginScreenWatch {
public:
    bool drawn(const gm::Client& client, const pf::Window& window) {
        if (!_shownAt && !client.isUpdating() && fw::getViewByName("Login.LoginView") &&
            !pf::Engine::current().isChangingScene()) {
            _shownAt = window.presentedFrames();
        }
        return _shownAt && window.presentedFrames() > *_shownAt;
    }

private:
    std::optional<std::int64_t> _shownAt;
};

}  // namespace

int main() try {
    if (quitAfter() == "main") return EXIT_SUCCESS;
    const bool quitsAtLogin = quitAfter() == "login";
    pf::Window window({.title = "星岚奇谭 Starmist"});
    pf::SystemClock clock;
    pf::Random random(pf::Random::freshSeed());
    const auto network = pf::makeTcpNetwork();
    pf::Shell shell;
    const bool debugMode = shell.phone->platformId() == pf::PlatformId::Windows;

    gm::Client client({clock, random, *network, shell, debugMode},
                      {.writableFolder = gm::defaultWritableFolder(), .window = &window});
    LoginScreenWatch login;
    window.run([&] {
        network->poll();
        client.betweenFrames();
        return !(quitsAtLogin && login.drawn(client, window));
    });
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    pf::log("starmist", fault.what());
    return EXIT_FAILURE;
}
