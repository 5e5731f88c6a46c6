// practice_server [--port N]: serves on loopback until interrupted. Port 0 takes any free one.
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/random.h"
#include "practice_server/server.h"

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{5};

std::optional<int> portFrom(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return practice::Server::DEFAULT_PORT;
    if (arguments.size() != 2 || arguments[0] != "--port") return std::nullopt;
    const char* end = arguments[1].data() + arguments[1].size();
    uint16_t port = 0;
    const auto [stop, error] = std::from_chars(arguments[1].data(), end, port);
    return error == std::errc{} && stop == end ? std::optional<int>(port) : std::nullopt;
}

void serve(int port) {
    const pf::SystemClock clock;
    practice::Server server(clock, {.port = port, .seed = pf::Random::freshSeed()});
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;
    for (;;) {
        server.poll();
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

}  // namespace

int main(int count, char** arguments) {
    const std::optional<int> port = portFrom({arguments + 1, arguments + count});
    if (!port) {
        std::cerr << "usage: practice_server [--port N]\n";
        return 2;
    }
    return pf::guarded("practice_server", [&] { serve(*port); }) ? 0 : 1;
}
