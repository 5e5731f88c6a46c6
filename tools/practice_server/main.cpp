// practice_server [--port N] [--activities-closed] [--crowd N] [--evening]: serves on loopback until interrupted. Port
// 0 takes any free one; the second keeps the timed activities closed, for runs of several clients; the third has that
// many players walk about the first town; the last starts the world's clock at 18:58, so that the evening's
// activities come soon, and every stamp of the world reads that clock.
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/random.h"
#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/server.h"

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{5};

struct Settings {
    int port = practice::Server::DEFAULT_PORT;
    bool activitiesClosed = false;
    int crowd = 0;
    std::optional<int> startsAt;
};

/// A whole number of that type, and nothing else.
template <class Number>
std::optional<int> numberFrom(std::string_view text) {
    const char* end = text.data() + text.size();
    Number number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional<int>(number) : std::nullopt;
}

std::optional<Settings> settingsFrom(const std::vector<std::string_view>& arguments) {
    Settings settings;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--activities-closed") {
            settings.activitiesClosed = true;
        } else if (arguments[i] == "--evening") {
            settings.startsAt = practice::EVENING;
        } else if (arguments[i] == "--port" && i + 1 < arguments.size()) {
            const auto port = numberFrom<uint16_t>(arguments[++i]);
            if (!port) return std::nullopt;
            settings.port = *port;
        } else if (arguments[i] == "--crowd" && i + 1 < arguments.size()) {
            const auto crowd = numberFrom<uint16_t>(arguments[++i]);
            if (!crowd) return std::nullopt;
            settings.crowd = *crowd;
        } else {
            return std::nullopt;
        }
    }
    return settings;
}

void serve(const Settings& settings) {
    const pf::SystemClock clock;
    practice::Server server(clock,
                            {.port = settings.port, .seed = pf::Random::freshSeed(), .startsAt = settings.startsAt});
    if (settings.activitiesClosed) practice::keepActivitiesClosed(server.world());
    practice::bringCrowd(server.world(), settings.crowd);
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;
    for (;;) {
        server.poll();
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

}  // namespace

int main(int count, char** arguments) {
    const std::optional<Settings> settings = settingsFrom({arguments + 1, arguments + count});
    if (!settings) {
        std::cerr << "usage: practice_server [--port N] [--activities-closed] [--crowd N] [--evening]\n";
        return 2;
    }
    return pf::guarded("practice_server", [&] { serve(*settings); }) ? 0 : 1;
}
