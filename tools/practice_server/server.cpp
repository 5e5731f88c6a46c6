/*
 * Serves clients over loopback TCP through repeated calls of `poll`, which takes in new sockets,
 * hands received bytes to their sessions, runs the world's due work and sends what the sessions
 * have put out. The sockets do not block, so a step stops where it would have to wait and goes on
 * at the next poll. The sessions share one world, which outlives their connections.
 */
#include "practice_server/server.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <list>

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "practice_server/core/session.h"
#include "practice_server/core/world.h"
#include "practice_server/features.h"

namespace practice {
namespace {

using asio::ip::tcp;

/// A client that lets this much pile up has stopped reading.
constexpr size_t MOST_UNSENT_BYTES = 8 << 20;

struct Connection {
    Connection(tcp::socket accepted, World& world) : socket(std::move(accepted)), session(world) {
        asio::error_code ignored;
        socket.non_blocking(true, ignored);
        socket.set_option(tcp::no_delay(true), ignored);
    }

    void read() {
        std::array<char, 16384> buffer;
        asio::error_code error;
        while (!session.hasEnded()) {
            const size_t count = socket.read_some(asio::buffer(buffer), error);
            if (error) break;
            session.receive({buffer.data(), count});
        }
        // `would_block` only means that nothing more has arrived; other errors, a closed peer
        // among them, end the session.
        if (error != asio::error::would_block) session.end();
    }

    void write() {
        // A reference, so erasing the sent bytes shortens the session's own buffer and the rest
        // waits for the next poll.
        std::string& output = session.output();
        asio::error_code error;
        while (!output.empty() && !error) output.erase(0, socket.write_some(asio::buffer(output), error));
        if ((error && error != asio::error::would_block) || output.size() > MOST_UNSENT_BYTES) session.end();
    }

    tcp::socket socket;
    Session session;
};

tcp::acceptor listenOn(asio::io_context& context, int port) {
    try {
        tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
        // Lets `accept` return with an error when nobody is waiting.
        acceptor.non_blocking(true);
        return acceptor;
    } catch (const std::system_error& fault) {
        throw pf::Error("cannot listen on port " + std::to_string(port) + ": " + fault.code().message());
    }
}

}  // namespace

struct Server::Parts {
    Parts(const pf::Clock& clock, const ServerOptions& options)
        : files(pf::FileSystem::forPack(options.firstFolder.value_or(pf::packFolder()))),
          world(files, clock, options.seed, options.startsAt),
          acceptor(listenOn(context, options.port)) {}

    void accept() {
        asio::error_code error;
        // Takes all waiting clients; the error that ends the loop is normally `would_block`.
        for (tcp::socket socket = acceptor.accept(error); !error; socket = acceptor.accept(error)) {
            connections.emplace_back(std::move(socket), world);
        }
    }

    // The order matters: the world is built from the files and the acceptor from the context, and
    // the connections are destroyed first.
    pf::FileSystem files;
    World world;
    asio::io_context context;
    tcp::acceptor acceptor;
    std::list<Connection> connections;
};

Server::Server(const pf::Clock& clock, const ServerOptions& options) : _parts(std::make_unique<Parts>(clock, options)) {
    installFeatures(_parts->world);
}

// Defined here because `Parts` is incomplete in the header.
Server::~Server() = default;

int Server::port() const {
    // Asks the socket, so it gives the real port when 0 was requested.
    return _parts->acceptor.local_endpoint().port();
}

// Writing comes after reading and due work, so their output leaves in the same poll. Ended
// sessions are removed last, after one more attempt to send.
void Server::poll() {
    _parts->accept();
    for (Connection& connection : _parts->connections) connection.read();
    _parts->world.runDueWork();
    for (Connection& connection : _parts->connections) connection.write();
    _parts->connections.remove_if([](const Connection& connection) { return connection.session.hasEnded(); });
}

void Server::dropConnections() {
    for (Connection& connection : _parts->connections) connection.session.end();
    _parts->connections.clear();
}

World& Server::world() {
    return _parts->world;
}

}  // namespace practice
