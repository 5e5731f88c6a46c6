// The desktop program: a window, the real clock and network, and the client inside.
#include <cstdlib>
#include <exception>

#include "app/client.h"
#include "app/launch_config.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/io/tcp.h"
#include "platform/shell/shell.h"
#include "platform/window/window.h"

int main() try {
    pf::Window window({.title = "星岚奇谭 Starmist"});
    pf::SystemClock clock;
    pf::Random random(pf::Random::freshSeed());
    const auto network = pf::makeTcpNetwork();
    pf::Shell shell;
    const bool debugMode = shell.phone->platformId() == pf::PlatformId::Windows;

    gm::Client client({clock, random, *network, shell, debugMode},
                      {.writableFolder = gm::defaultWritableFolder(), .window = &window});
    window.run([&] {
        network->poll();
        client.betweenFrames();
        return true;
    });
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    pf::log("starmist", fault.what());
    return EXIT_FAILURE;
}
