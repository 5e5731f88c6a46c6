/*
 * Plays the server's side of a connection in memory. `connect` gives the client an end that shares
 * a Link with the peer, and the attempt stays pending until `poll` settles it. After that, pushes
 * go straight into the client's listener, while the client's bytes are split into packets and kept
 * as requests. The client's end owns the Link and the peer only watches it, so a dropped
 * connection is over for both.
 */
#include "support/scripted_peer.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include "framework/error.h"

namespace test {

void parseText(const std::string& text, fw::Message& message) {
    google::protobuf::TextFormat::Parser parser;
    // Required fields may be missing, so a test names just the fields it cares about.
    parser.AllowPartialMessage(true);
    parser.AllowCaseInsensitiveField(true);
    if (!parser.ParseFromString(text, &message)) throw fw::Error("not a " + message.GetTypeName() + ": " + text);
}

// The state of one connection, seen from both ends. The phase goes from Connecting to Connected or
// Over, and never leaves Over.
struct ScriptedPeer::Link {
    enum class Phase { Connecting, Connected, Over };

    pf::ConnectionListener listener;
    Phase phase = Phase::Connecting;
};

class ScriptedPeer::ClientEnd : public pf::Connection {
public:
    ClientEnd(ScriptedPeer& peer, std::shared_ptr<Link> link) : _peer(peer), _link(std::move(link)) {}
    // The phase is set as well as the pointer released, because `poll` or a push may still hold
    // the link when a callback destroys the connection.
    ~ClientEnd() override { _link->phase = Link::Phase::Over; }

    bool isConnected() const override { return _link->phase == Link::Phase::Connected; }
    void send(std::string_view bytes) override {
        // Bytes sent before the connection is up, or after it is over, are dropped without an
        // error.
        if (isConnected()) _peer.takeBytes(bytes);
    }

private:
    ScriptedPeer& _peer;
    std::shared_ptr<Link> _link;
};

std::unique_ptr<pf::Connection> ScriptedPeer::connect(const std::string&, uint16_t, pf::ConnectionListener listener) {
    const auto link = std::make_shared<Link>(Link{std::move(listener)});
    _link = link;
    // Half a packet left from an earlier connection must not be joined to the first bytes of this
    // one.
    _splitter = {};
    return std::make_unique<ClientEnd>(*this, link);
}

void ScriptedPeer::poll() {
    const auto link = _link.lock();
    if (!link || link->phase != Link::Phase::Connecting) return;
    if (link->listener.started) link->listener.started();
    if (link->phase != Link::Phase::Connecting) return;  // the client gave the attempt up as it began
    // Set before the callback, so that the client can already send from within `connected`.
    link->phase = _refuses ? Link::Phase::Over : Link::Phase::Connected;
    if (_refuses) {
        link->listener.connectFailed("refused");
    } else {
        link->listener.connected();
    }
}

bool ScriptedPeer::isConnected() const {
    const auto link = _link.lock();
    return link && link->phase == Link::Phase::Connected;
}

// Throws when the link is gone, still connecting or over, so a push that could reach no one fails
// the test.
std::shared_ptr<ScriptedPeer::Link> ScriptedPeer::connectedLink() const {
    auto link = _link.lock();
    if (!link || link->phase != Link::Phase::Connected)
        throw fw::Error("the client is not connected to the scripted peer");
    return link;
}

void ScriptedPeer::push(const fw::Message& message) {
    pushBytes(fw::Packer::pack(fw::messageId(message), message));
}

void ScriptedPeer::pushBytes(std::string_view bytes) {
    connectedLink()->listener.received(bytes);
}

void ScriptedPeer::closeConnection() {
    const auto link = connectedLink();
    // Set before the callback, so that the client already finds itself disconnected in `closed`.
    link->phase = Link::Phase::Over;
    link->listener.closed();
}

void ScriptedPeer::breakConnection() {
    const auto link = connectedLink();
    link->phase = Link::Phase::Over;
    link->listener.failed("broken");
}

void ScriptedPeer::takeBytes(std::string_view bytes) {
    _splitter.append(bytes);
    // One call may bring several packets or part of one, so this takes out whole packets until
    // none is left.
    while (const auto whole = _splitter.next()) {
        const fw::Packet packet = *fw::Packer::unpack(*whole);
        _requests.push_back({packet.id, std::string(packet.body)});
    }
}

std::vector<int> ScriptedPeer::sentIds() const {
    std::vector<int> ids;
    for (const Request& request : _requests) ids.push_back(request.id);
    return ids;
}

// Matches by message id and keeps the order of sending.
std::vector<std::string> ScriptedPeer::bodiesOf(const fw::Message& kind) const {
    const int id = fw::messageId(kind);
    std::vector<std::string> bodies;
    for (const Request& request : _requests) {
        if (request.id == id) bodies.push_back(request.body);
    }
    return bodies;
}

std::string ScriptedPeer::lastBodyOf(const fw::Message& kind) const {
    const auto bodies = bodiesOf(kind);
    if (bodies.empty()) throw fw::Error("no " + kind.GetTypeName() + " was sent");
    return bodies.back();
}

}  // namespace test
