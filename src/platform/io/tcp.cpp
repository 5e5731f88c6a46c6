/*
 * Runs TCP connections on one asio context that advances only inside poll, so callbacks come on
 * the polling thread. The caller's handle and the stream behind it are separate objects: each
 * pending operation also holds the stream, so a completion that arrives after the handle is gone
 * still finds live memory. A stream goes from connecting to connected to ended and never back, and
 * the handlers look at that phase before they tell the listener anything.
 */
#include "platform/io/tcp.h"

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include "platform/base/error.h"

namespace pf {
namespace {

using asio::ip::tcp;

/// A peer that never stops sending must not keep a frame from ending.
constexpr int MOST_STEPS_A_POLL = 64;

/// The part of a connection that pending operations keep alive.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    Stream(asio::io_context& context, ConnectionListener listener)
        : _resolver(context), _socket(context), _deadline(context), _listener(std::move(listener)) {}

    /// The game decides how long the player waits and what he is told meanwhile; `giveUp` only ends an attempt that
    /// nothing else would, such as one to a server that drops every request to connect, and comes well after.
    void open(const std::string& host, uint16_t port, std::chrono::milliseconds giveUp) {
        // Posted, not called here, because the caller has no Connection in hand until this
        // returns.
        asio::post(_socket.get_executor(), [self = shared_from_this()] {
            if (self->_phase != Phase::Ended) tell(self->_listener.started);
        });
        _deadline.expires_after(giveUp);
        // Cancelling cannot recall a wait that has already expired and is queued, so the phase is
        // tested as well as the error.
        _deadline.async_wait([self = shared_from_this()](std::error_code cancelled) {
            if (!cancelled && self->_phase == Phase::Connecting) self->end(self->_listener.connectFailed, "no answer");
        });
        std::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric) return connect({tcp::endpoint(address, port)});
        _resolver.async_resolve(host, std::to_string(port), [self = shared_from_this()](auto failure, auto found) {
            if (failure) return self->end(self->_listener.connectFailed, failure.message());
            self->connect({found.begin(), found.end()});
        });
    }

    bool isConnected() const { return _phase == Phase::Connected; }

    void send(std::string_view bytes) {
        if (!isConnected()) return;
        // Bytes left over mean that flush is already waiting for room; adding to them keeps the
        // order and starts no second wait.
        const bool waiting = !_unsent.empty();
        _unsent += bytes;
        if (!waiting) flush();
    }

    // Tells the listener nothing. Cancelled operations still complete in a later poll, where the
    // ended phase makes their handlers do nothing.
    void close() {
        _phase = Phase::Ended;
        std::error_code ignored;
        _resolver.cancel();
        _deadline.cancel();
        _socket.close(ignored);
    }

private:
    enum class Phase { Connecting, Connected, Ended };

    template <class Callback, class... Arguments>
    static void tell(const Callback& callback, const Arguments&... arguments) {
        if (callback) guarded("connection listener", [&] { callback(arguments...); });
    }

    template <class Callback, class... Arguments>
    void end(const Callback& callback, const Arguments&... arguments) {
        if (_phase == Phase::Ended) return;
        // Closed before the listener is told, so that a callback which destroys the connection or
        // opens another finds this one finished; the first outcome is the only one told.
        close();
        tell(callback, arguments...);
    }

    void connect(const std::vector<tcp::endpoint>& addresses) {
        if (_phase == Phase::Ended) return;
        asio::async_connect(_socket, addresses, [self = shared_from_this()](std::error_code failure, const auto&) {
            if (failure) return self->end(self->_listener.connectFailed, failure.message());
            if (self->_phase == Phase::Connecting) self->start();
        });
    }

    void start() {
        _phase = Phase::Connected;
        _deadline.cancel();
        std::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
        // Without this a full send buffer would make write_some in flush block the frame.
        _socket.non_blocking(true, ignored);
        // Reading begins before the callback, which may close the stream; closing then cancels
        // this read.
        read();
        tell(_listener.connected);
    }

    void read() {
        _socket.async_read_some(asio::buffer(_block),
                                [self = shared_from_this()](std::error_code failure, size_t count) {
                                    if (failure == asio::error::eof) return self->end(self->_listener.closed);
                                    if (failure) return self->end(self->_listener.failed, failure.message());
                                    // The phase is tested twice: bytes may complete after a close,
                                    // and the callback may itself close. The view is good only
                                    // during the callback, as the next read overwrites the block.
                                    if (self->isConnected())
                                        tell(self->_listener.received, std::string_view(self->_block.data(), count));
                                    if (self->isConnected()) self->read();
                                });
    }

    /// Writes what the socket takes now, and the rest when it has room. A broken socket is noticed by the reader.
    void flush() {
        std::error_code failure;
        // After an error write_some reports 0 and nothing is erased; with 10 bytes queued and 4
        // taken, 6 stay for the next round.
        _unsent.erase(0, _socket.write_some(asio::buffer(_unsent), failure));
        if (failure && failure != asio::error::would_block) _unsent.clear();
        if (_unsent.empty()) return;
        _socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](std::error_code) {
            if (self->isConnected()) self->flush();
        });
    }

    tcp::resolver _resolver;
    tcp::socket _socket;
    asio::steady_timer _deadline;
    ConnectionListener _listener;
    Phase _phase = Phase::Connecting;
    std::array<char, 16384> _block{};
    std::string _unsent;
};

class TcpConnection : public Connection {
public:
    explicit TcpConnection(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {}
    // Pending operations would otherwise keep the stream and its socket open after the handle is
    // gone.
    ~TcpConnection() override { _stream->close(); }

    bool isConnected() const override { return _stream->isConnected(); }
    void send(std::string_view bytes) override { _stream->send(bytes); }

private:
    std::shared_ptr<Stream> _stream;
};

class TcpNetwork : public Network {
public:
    explicit TcpNetwork(std::chrono::milliseconds giveUp) : _giveUp(giveUp) {}

    std::unique_ptr<Connection> connect(const std::string& host, uint16_t port, ConnectionListener listener) override {
        auto stream = std::make_shared<Stream>(_context, std::move(listener));
        stream->open(host, port, _giveUp);
        return std::make_unique<TcpConnection>(std::move(stream));
    }

    void poll() override {
        // A context that ran out of work is stopped, and runs nothing more until it is restarted.
        _context.restart();
        int steps = 0;
        while (steps < MOST_STEPS_A_POLL && _context.poll_one() > 0) ++steps;
    }

private:
    asio::io_context _context;
    std::chrono::milliseconds _giveUp;
};

}  // namespace

std::unique_ptr<Network> makeTcpNetwork(std::chrono::milliseconds giveUp) {
    return std::make_unique<TcpNetwork>(giveUp);
}

}  // namespace pf
