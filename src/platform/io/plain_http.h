// A GET of a small body from a plain http address over a socket of our own. Every launch asks the resource server for
// one such body, and the transfer library takes longer to open than the whole answer takes to come; whatever this
// client does not speak (redirects, chunked bodies) it hands back to the caller, who asks the library instead.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/http.h"

namespace pf {

class Connection;
class Network;

/// What a request needs of a plain http address.
struct PlainAddress {
    std::string host;
    std::uint16_t port = 80;
    /// The host as the address names it, with its port if it names one: the Host header.
    std::string authority;
    /// The path and query, from their first slash.
    std::string target;
};

/// Nothing when the address is not plain http or names a user.
std::optional<PlainAddress> parsePlainAddress(std::string_view url);

/// One request, from connecting to the end of its body.
class PlainGet {
public:
    enum class State { Waiting, Answered, HandedBack };

    /// The reply must come within `silence` of the last bytes heard.
    PlainGet(Network& network, const PlainAddress& address, std::uint64_t mostBytes,
             std::chrono::steady_clock::duration silence);
    ~PlainGet();

    /// Waiting until the body is whole or has failed; HandedBack when the answer is one to ask the library for.
    State state(std::chrono::steady_clock::time_point now);
    /// Once answered.
    HttpResponse& response() { return _response; }

private:
    void onReceived(std::string_view bytes);
    void onClosed();
    /// Reads the status line and the headers once they are whole.
    void readHead();
    void takeBody(std::string_view bytes);
    void fail(std::string why);
    /// The answer is one that the transfer library speaks and this client does not.
    void handBack();

    std::string _request;
    std::uint64_t _mostBytes;
    std::chrono::steady_clock::duration _silence;
    std::chrono::steady_clock::time_point _lastHeard;
    std::unique_ptr<Connection> _connection;
    std::string _head;
    bool _headRead = false;
    std::optional<std::uint64_t> _length;
    HttpResponse _response;
    State _state = State::Waiting;
};

}  // namespace pf
