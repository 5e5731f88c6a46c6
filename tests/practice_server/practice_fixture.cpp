/*
 * Drives a client and the server in one thread over a real socket, so neither side moves unless it
 * is polled. `send` turns text into a packet, and `settle` then polls both sides until a heartbeat
 * comes back, by which time the earlier answers are in the inbox. `receive` cuts the incoming
 * bytes into messages and keeps the heartbeats it waits for out of the inbox.
 */
#include "practice_server/practice_fixture.h"

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include <chrono>

#include "protocol/catalogue.h"
#include "protocol/p10.pb.h"

namespace practice {
namespace {

using gm::Catalogue::Direction;

constexpr int HEARTBEAT = 10013;
constexpr size_t HEADER_SIZE = 5;

// The length counts the body and the three bytes after the length field, not the field itself.
// Heartbeat 10013 with no body becomes 00 03 00 27 1D in hex. Sixteen bits of length allow a body
// of at most 65532 bytes.
std::string packet(int id, const std::string& body) {
    const size_t length = body.size() + 3;
    return std::string{char(length >> 8), char(length), 0, char(id >> 8), char(id)} + body;
}

// High byte first; the casts keep bytes above 127 from turning negative where `char` is signed.
size_t read16(const std::string& bytes, size_t at) {
    return uint8_t(bytes[at]) << 8 | uint8_t(bytes[at + 1]);
}

}  // namespace

// The callbacks hold `this`, so a client must stay at the address where it was built.
TestClient::TestClient(Server& server, pf::Network& network) : _server(server), _network(network) {
    _connection = network.connect("127.0.0.1", server.port(),
                                  {.received = [this](std::string_view bytes) { receive(bytes); },
                                   .closed = [this] { _isClosed = true; },
                                   .failed = [this](const std::string&) { _isClosed = true; }});
    pollUntil([this] { return _connection->isConnected(); });
}

TestClient::~TestClient() = default;

// A zero id means that the account has no role yet, so one is created first. Afterwards the inbox
// holds what came with the final request, which tests may read with `last`.
Player& TestClient::signIn(const std::string& account) {
    send(10001, fmt::format("user_name: '{}'", account));
    Id64 id = Id64::from(ask<p10::sc_10003>(10002).role().id());
    if (id.isZero()) {
        id = Id64::from(ask<p10::sc_10005>(10004, fmt::format("nick_name: '{}' sex: 2 career: 4", account)).user_id());
    }
    ask<p10::sc_10007>(10006, "user_id " + text(id));
    return *_server.world().findPlayer(id);
}

void TestClient::send(int id, const std::string& fields) {
    const auto request = gm::Catalogue::create(Direction::ToServer, id);
    google::protobuf::TextFormat::Parser parser;
    // Lets a test leave out required fields; serialising must then be the partial kind too.
    parser.AllowPartialMessage(true);
    if (!request || !parser.ParseFromString(fields, request.get())) throw std::runtime_error("bad request: " + fields);
    sendBytes(packet(id, request->SerializePartialAsString()));
    settle();
}

void TestClient::sendBytes(std::string_view bytes) {
    _connection->send(bytes);
    _network.poll();
    _server.poll();
}

void TestClient::settle() {
    // Packets keep their order, so the answer to a heartbeat comes after everything before it.
    ++_unansweredBeats;
    // Goes through `sendBytes`, as `send` would call `settle` again without end. The beat is
    // counted beforehand because the answer may arrive during this very call.
    sendBytes(packet(HEARTBEAT, ""));
    pollUntil([this] { return _unansweredBeats == 0 || _isClosed; });
}

std::vector<int> TestClient::arrivedIds() const {
    std::vector<int> ids;
    for (const auto& message : _inbox) ids.push_back(*gm::Catalogue::idOf(Direction::ToClient, *message));
    return ids;
}

void TestClient::forget() {
    _inbox.clear();
}

// Bytes may come as part of a packet or as several at once; an unfinished rest waits in `_input`
// for the next call.
void TestClient::receive(std::string_view bytes) {
    _input += bytes;
    while (_input.size() >= HEADER_SIZE && _input.size() >= read16(_input, 0) + 2) {
        const size_t size = read16(_input, 0) + 2;
        const int id = static_cast<int>(read16(_input, 3));
        if (id == HEARTBEAT && _unansweredBeats > 0) {
            --_unansweredBeats;
        } else {
            _inbox.push_back(gm::Catalogue::create(Direction::ToClient, id));
            EXPECT_TRUE(_inbox.back()->ParsePartialFromString(_input.substr(HEADER_SIZE, size - HEADER_SIZE)));
        }
        _input.erase(0, size);
    }
}

void TestClient::pollUntil(const std::function<bool()>& isDone) {
    // Measured in real time, since the world's stepped clock stands still while this loop runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server does not answer");
        _server.poll();
        _network.poll();
    }
}

std::string text(Id64 id) {
    // Doubled braces print as single ones, and the closing space lets another field follow: `{
    // high: 1 low: 2 } `.
    return fmt::format("{{ high: {} low: {} }} ", id.high, id.low);
}

void PracticeTest::TearDown() {
    if (!expectsProblems) EXPECT_EQ(world.problems(), std::vector<std::string>());
}

}  // namespace practice
