// The development peer: a loopback server that speaks the real protocol. Its owner polls it; it starts no thread.
#pragma once

#include <cstdint>
#include <memory>

namespace pf {
class Clock;
}

namespace practice {

class World;

struct ServerOptions {
    int port = 0;  ///< 0 takes any free port
    uint64_t seed = 1;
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
