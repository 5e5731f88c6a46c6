// The development peer: a loopback server that speaks the real protocol. Its owner polls it; it starts no thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/clock.h"

namespace practice {

class World;

/// 18:58, minutes after midnight: the world boss is being prepared, and opens two minutes later.
inline constexpr int EVENING = 18 * 60 + 58;
/// The evening of the stepped clock's first day, a Wednesday. The pilot and the tests start their clocks there, so
/// that the evening's activities come soon and every screen reads the one clock.
inline constexpr double EVENING_START = pf::SteppedClock::DEFAULT_START + (EVENING - 12 * 60) * 60;

struct ServerOptions {
    int port = 0;  ///< 0 takes any free port
    uint64_t seed = 1;
    /// Minutes after midnight that the world's clock reads as it starts; by default it reads the clock it is given.
    std::optional<int> startsAt;
    /// A folder searched before the starter pack, as a studio's files would be: a test's own tables.
    std::optional<std::string> firstFolder;
};

class Server {
public:
    static constexpr int DEFAULT_PORT = 7420;

    /// Listens at once, or throws pf::Error. It reads the tables of the starter pack. The clock must outlive the
    /// server.
    explicit Server(const pf::Clock& clock, const ServerOptions& options = {});
    ~Server();

    int port() const;
    /// Accepts, reads, answers and runs timed work, without ever waiting.
    void poll();
    /// Closes every connection, as a failing network would. The accounts stay.
    void dropConnections();
    World& world();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace practice
