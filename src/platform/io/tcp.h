// TCP connections as plain byte streams. Nothing blocks, and listeners are called only from Network::poll.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pf {

/// What happens to a connection. Any of these may destroy the connection; those left empty are skipped.
struct ConnectionListener {
    /// The attempt has begun: told at the first poll after `connect`, before anything else.
    std::function<void()> started;
    std::function<void()> connected;
    std::function<void(const std::string& reason)> connectFailed;
    /// The next bytes of the stream, cut wherever the network cut them.
    std::function<void(std::string_view bytes)> received;
    /// The peer closed the connection.
    std::function<void()> closed;
    std::function<void(const std::string& reason)> failed;
};

/// One attempt to connect, and the stream that follows. Destroying it closes the socket and silences the listener.
class Connection {
public:
    virtual ~Connection() = default;

    virtual bool isConnected() const = 0;
    /// Queues bytes behind those sent before. They are dropped unless connected.
    virtual void send(std::string_view bytes) = 0;
};

/// The source of connections; tests hand the game a scripted one.
class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<Connection> connect(const std::string& host, uint16_t port,
                                                ConnectionListener listener) = 0;
    /// Moves bytes and calls listeners. Call it between frames.
    virtual void poll() = 0;
};

/// How long an attempt to connect may go unanswered before it is told as failed: long past the game's own wait.
inline constexpr std::chrono::seconds CONNECT_GIVE_UP{60};

/// The real network. It must outlive its connections.
std::unique_ptr<Network> makeTcpNetwork(std::chrono::milliseconds giveUp = CONNECT_GIVE_UP);

}  // namespace pf
