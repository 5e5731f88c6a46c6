/*
 * Plays the server to a PlainGet and aborts if the outcome breaks a rule. OneConnection keeps the
 * listener that the request hands over on connecting, and http drives it: connected, then the
 * input in chunks, then perhaps closed.
 */
#include <chrono>
#include <cstdlib>
#include <memory>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_targets.h"
#include "platform/io/plain_http.h"
#include "platform/io/tcp.h"

namespace test::fuzz {

namespace {

/// The most a fuzzed answer may bring; small, so that the limit is met as often as a length is.
constexpr std::uint64_t MOST_BODY_BYTES = 64;

class Silent : public pf::Connection {
public:
    bool isConnected() const override { return true; }
    void send(std::string_view) override {}
};

/// A network of one connection, whose listener the target plays.
class OneConnection : public pf::Network {
public:
    std::unique_ptr<pf::Connection> connect(const std::string&, uint16_t, pf::ConnectionListener listener) override {
        _listener = std::move(listener);
        return std::make_unique<Silent>();
    }
    void poll() override {}
    pf::ConnectionListener& listener() { return _listener; }

private:
    pf::ConnectionListener _listener;
};

// An abort is what the fuzzer records as a failure. A good answer must keep to the limit, and a
// failed one must say why.
void checkAnswer(pf::PlainGet& request) {
    const pf::HttpResponse& response = request.response();
    if (response.ok && response.body.size() > MOST_BODY_BYTES) std::abort();
    if (!response.ok && response.failure.empty()) std::abort();
}

}  // namespace

void http(std::string_view input) {
    Bytes bytes(input);
    // From 1 to 16 bytes, never 0, which would take nothing and loop forever.
    const int chunk = 1 + bytes.byte() % 16;
    const bool closes = bytes.byte() % 2 == 0;
    OneConnection network;
    pf::PlainGet request(network, *pf::parsePlainAddress("http://127.0.0.1:8080/version"), MOST_BODY_BYTES,
                         std::chrono::hours(1));
    network.listener().connected();
    // Read once and far from the hour's limit, so the outcome hangs on the input, not on the
    // machine's speed.
    const auto now = std::chrono::steady_clock::now();
    while (!bytes.empty() && request.state(now) == pf::PlainGet::State::Waiting) {
        network.listener().received(bytes.take(chunk));
    }
    if (closes && request.state(now) == pf::PlainGet::State::Waiting) network.listener().closed();
    if (request.state(now) == pf::PlainGet::State::Answered) checkAnswer(request);
    // The result is dropped; parsing any bytes just has to return.
    pf::parsePlainAddress(input);
}

}  // namespace test::fuzz
