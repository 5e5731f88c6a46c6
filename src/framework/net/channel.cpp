#include "framework/net/channel.h"

#include "framework/net/net_plugin.h"
#include "framework/net/packer.h"
#include "platform/base/log.h"
#include "platform/io/tcp.h"

namespace fw {

SocketChannel::SocketChannel(int id, std::string ip, int port)
    : Channel(id), _ip(std::move(ip)), _port(port), _splitter(std::make_unique<PacketSplitter>()) {
    if (_ip.empty() || _port <= 0 || _port > 65535) throw Error("fw.SocketChannel:ctor ip and port should not be nil");
}

SocketChannel::~SocketChannel() = default;

void SocketChannel::finalize() {
    disconnect();
}

void SocketChannel::connect() {
    disconnect();
    const Callback begun =
        std::exchange(_hasConnectedBefore, true) ? &SocketChannel::reconnecting : &SocketChannel::connecting;
    _connection = Runtime::current().network().connect(
        _ip, static_cast<std::uint16_t>(_port),
        {
            .started = [this, begun] { tell(begun, address()); },
            .connected = [this] { tell(&SocketChannel::connectSuccess, address()); },
            // A socket that cannot even be made, for an address that does not resolve, is told as a failure too, so
            // that the player is not left waiting on a channel that will never answer.
            .connectFailed = [this](const std::string& reason) { endWith(&SocketChannel::connectFailure, reason); },
            .received = [this](std::string_view bytes) { onBytes(bytes); },
            .closed = [this] { endWith(&SocketChannel::closed, address()); },
            .failed = [this](const std::string& reason) { endWith(&SocketChannel::error, reason); },
        });
}

void SocketChannel::disconnect() {
    _connection.reset();
    _splitter->clear();
    ++_streams;
}

bool SocketChannel::connected() const {
    return _connection && _connection->isConnected();
}

void SocketChannel::send(std::string_view packet) {
    // On the console, not as a fault: a connection that is lost while the town still sends its moves is no fault of
    // the program, and the prompt that follows tells the player.
    if (!connected()) return pf::log("SocketChannel:send", "异常 ");
    _connection->send(packet);
}

void SocketChannel::receive(std::string_view packet) {
    (netPlugin() ? *netPlugin() : NetPlugin::getInstance()).receive(packet);
}

void SocketChannel::onBytes(std::string_view bytes) {
    const unsigned stream = _streams;
    _splitter->append(bytes);
    while (const auto packet = _splitter->next()) {
        guarded("channel", [&] { receive(*packet); });
        // A handler that ended or replaced the connection has no use for the rest of the old stream.
        if (stream != _streams) return;
    }
}

void SocketChannel::tell(Callback callback, const std::string& content) {
    guarded("channel", [&] { (this->*callback)(content); });
}

void SocketChannel::endWith(Callback callback, std::string content) {
    disconnect();
    tell(callback, content);
}

std::string SocketChannel::address() const {
    return _ip + ':' + std::to_string(_port);
}

}  // namespace fw
