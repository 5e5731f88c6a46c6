/*
 * Carries one GET over one connection as a small state machine. The request goes out on
 * connecting, bytes gather in _head until the blank line, and what follows goes to the body, up to
 * the stated length or the close. The state leaves Waiting once, for Answered or HandedBack, and
 * later events change nothing. The owner has to poll the network and keep asking for the state,
 * since silence is noticed only there.
 */
#include "platform/io/plain_http.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/io/tcp.h"

namespace pf {
namespace {

/// A status line and headers longer than this are no answer to a GET of a small file.
constexpr size_t MOST_HEAD_BYTES = 64 * 1024;

// Covers ASCII alone, so header names compare the same in every locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

/// A request line or header built from it must not be split or bent by what the address holds.
bool isPrintable(std::string_view text) {
    // Bytes are taken as unsigned, so those from 0x80 up pass, while spaces, line breaks and other
    // control characters do not.
    return std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c != 0x7f; });
}

template <class Number>
std::optional<Number> parseNumber(std::string_view digits) {
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The digits must be used up to the last: "80x" and an empty text give nothing, and neither
    // does "65536" for a 16-bit port.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// The host and port of an authority, as `[::1]:80` or `name:80`.
bool splitAuthority(std::string_view authority, PlainAddress& address) {
    std::string_view host = authority;
    std::optional<std::string_view> port;
    // Brackets keep the colons of an IPv6 address apart from the port's: "[::1]:8080" gives host
    // "::1" and port 8080.
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == authority.npos) return false;
        host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return false;
        if (!rest.empty()) port = rest.substr(1);
    } else if (const size_t colon = authority.rfind(':'); colon != authority.npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) return false;
    address.host = host;
    if (!port) return true;
    const auto number = parseNumber<std::uint16_t>(*port);
    if (!number || *number == 0) return false;
    address.port = *number;
    return true;
}

}  // namespace

std::optional<PlainAddress> parsePlainAddress(std::string_view url) {
    constexpr std::string_view SCHEME = "http://";
    if (url.size() < SCHEME.size() || !equalsIgnoringCase(url.substr(0, SCHEME.size()), SCHEME)) return std::nullopt;
    url.remove_prefix(SCHEME.size());
    url = url.substr(0, url.find('#'));
    if (!isPrintable(url)) return std::nullopt;
    const size_t end = url.find_first_of("/?");
    PlainAddress address{.authority = std::string(url.substr(0, end))};
    // An address with user details gets no plain request, since the one built here carries no
    // credentials.
    if (address.authority.find('@') != std::string::npos || !splitAuthority(address.authority, address)) {
        return std::nullopt;
    }
    address.target = end == url.npos ? "/" : std::string(url.substr(end));
    if (address.target.starts_with('?')) address.target.insert(0, "/");
    return address;
}

PlainGet::PlainGet(Network& network, const PlainAddress& address, std::uint64_t mostBytes,
                   std::chrono::steady_clock::duration silence)
    : _request(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nAccept: */*\r\nConnection: close\r\n\r\n", address.target,
                           address.authority)),
      _mostBytes(mostBytes),
      _silence(silence),
      _lastHeard(std::chrono::steady_clock::now()) {
    // The callbacks capture this, so the object must stay at one address while the connection
    // lives.
    _connection = network.connect(address.host, address.port,
                                  {.connected = [this] { _connection->send(_request); },
                                   .connectFailed = [this](const std::string& why) { fail("cannot connect: " + why); },
                                   .received = [this](std::string_view bytes) { onReceived(bytes); },
                                   .closed = [this] { onClosed(); },
                                   .failed = [this](const std::string& why) { fail(why); }});
}

PlainGet::~PlainGet() = default;

PlainGet::State PlainGet::state(std::chrono::steady_clock::time_point now) {
    // The clock starts at construction, so a slow connect counts as silence too. Each arrival
    // restarts it, so this bounds the gaps and not the whole fetch.
    if (_state == State::Waiting && now - _lastHeard > _silence) fail("nothing came for too long");
    return _state;
}

void PlainGet::onReceived(std::string_view bytes) {
    if (_state != State::Waiting) return;
    _lastHeard = std::chrono::steady_clock::now();
    if (_headRead) return takeBody(bytes);
    _head += bytes;
    readHead();
}

void PlainGet::onClosed() {
    if (_state != State::Waiting) return;
    if (!_headRead) return fail("the server closed the connection without an answer");
    // A body that reached its length has already left Waiting, so a close seen here came too
    // early. Without a length, the close is what marks the end of the body.
    if (_length) return fail("the body ended before its length");
    _response.ok = true;
    _state = State::Answered;
}

void PlainGet::readHead() {
    // The whole of _head is searched each time, as the blank line may be split between two
    // arrivals.
    const size_t end = _head.find("\r\n\r\n");
    if (end == _head.npos) {
        if (_head.size() > MOST_HEAD_BYTES) fail("its headers are too long");
        return;
    }
    const std::string body = _head.substr(end + 4);
    // The last header keeps its line break, so each search for a line end in the loop succeeds.
    // With no headers, "HTTP/1.1 200 OK" gives a head of 17 characters and a start of 17, and the
    // loop does not run.
    const std::string_view head = std::string_view(_head).substr(0, end + 2);
    const size_t lineEnd = head.find("\r\n");
    const std::string_view status = head.substr(0, lineEnd);
    // In "HTTP/1.1 200" the space is at index 8 and the code at 9 to 11, hence the least size of
    // 12.
    const auto code = status.starts_with("HTTP/1.") && status.size() >= 12 && status[8] == ' '
                          ? parseNumber<int>(status.substr(9, 3))
                          : std::nullopt;
    if (!code) return fail("its answer is not HTTP");
    // Interim answers and redirects are not followed here; the owner makes the request again by
    // other means.
    if (*code < 200 || (*code >= 300 && *code < 400)) return handBack();
    if (*code >= 300) return fail(fmt::format("The requested URL returned error: {}", *code));
    for (size_t start = lineEnd + 2; start < head.size();) {
        const size_t next = head.find("\r\n", start);
        const std::string_view line = head.substr(start, next - start);
        start = next + 2;
        const size_t colon = line.find(':');
        if (colon == line.npos) continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = trimmed(line.substr(colon + 1));
        // A body in chunks would need its framing taken out, which takeBody does not do.
        if (equalsIgnoringCase(name, "transfer-encoding") && !equalsIgnoringCase(value, "identity")) {
            return handBack();
        }
        if (!equalsIgnoringCase(name, "content-length")) continue;
        _length = parseNumber<std::uint64_t>(value);
        // A length that is present but unreadable is a failure; treating it as absent would let an
        // early close pass for success.
        if (!_length) return fail("its length cannot be read");
    }
    _headRead = true;
    if (_length && *_length > _mostBytes) return fail("longer than it may be");
    // Called even when nothing followed the headers, since a length of 0 is settled here without
    // further bytes.
    takeBody(body);
}

void PlainGet::takeBody(std::string_view bytes) {
    // Bytes past the length are dropped: with 8 of 10 held, an arrival of 5 adds 2. The
    // subtraction cannot wrap, because a full body ends Waiting and nothing more is taken.
    if (_length) bytes = bytes.substr(0, *_length - _response.body.size());
    if (_response.body.size() + bytes.size() > _mostBytes) return fail("longer than it may be");
    _response.body += bytes;
    if (!_length || _response.body.size() < *_length) return;
    _response.ok = true;
    _state = State::Answered;
}

void PlainGet::fail(std::string why) {
    // The first outcome stands, so a connection error after a complete answer does not undo it. A
    // failure replaces the whole response, including any partial body.
    if (_state != State::Waiting) return;
    _response = {.ok = false, .failure = std::move(why)};
    _state = State::Answered;
}

void PlainGet::handBack() {
    _state = State::HandedBack;
}

}  // namespace pf
