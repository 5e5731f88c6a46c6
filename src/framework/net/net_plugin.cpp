/*
 * Routes packets between the registered channels and the message handlers. Outgoing messages are
 * serialized, framed by `Packer` and given to the channel with the requested id. Incoming packets
 * are held while paused, and otherwise unpacked and dispatched by id, with timing in debug mode.
 * Held packets go back through `receive` on resuming, so they take the same path as fresh ones.
 */
#include "framework/net/net_plugin.h"

#include <fmt/core.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include <ctime>

#include "framework/net/channel.h"
#include "framework/net/packer.h"
#include "framework/util/math.h"
#include "platform/base/log.h"

namespace fw {

namespace {

// Reported, not only written: a packet that one end cannot read is a fault of one end, which tests must see.
void reportUnreadable(std::string_view detail) {
    report(fmt::format("[NetPlugin:receive] 发现无法解析的网络协议 ({})", detail));
}

void logSchemaLibrary(google::protobuf::LogLevel, const char*, int, const std::string& message) {
    pf::log("protobuf", message);
}

}  // namespace

NetPlugin& NetPlugin::getInstance() {
    // The cast gives null both for a missing plugin and for one of another type under this id.
    auto* plugin = dynamic_cast<NetPlugin*>(Framework::getInstance().getPlugin(PLUGIN_ID::PLUGIN_NET));
    if (!plugin) throw Error("the net plugin is not registered");
    return *plugin;
}

void NetPlugin::initialize() {
    google::protobuf::SetLogHandler(&logSchemaLibrary);
}

void NetPlugin::finalize() {
    for (const auto& entry : _channels) entry.second->finalize();
}

void NetPlugin::registerChannel(std::shared_ptr<Channel> channel) {
    if (!_channels.try_emplace(channel->id(), channel).second)
        throw Error("fw.NetPlugin:registerChannel already exists");
    // Set before `initialize`, so that the channel can already reach its plugin from there.
    channel->_netPlugin = this;
    channel->initialize();
}

void NetPlugin::unregisterChannel(int channelId) {
    // Taken out of the map first, so `getChannel` no longer finds the channel while it finalizes.
    const auto entry = _channels.extract(channelId);
    if (!entry) return;
    entry.mapped()->_netPlugin = nullptr;
    // The caller may be one of the channel's own callbacks, such as `closed`, whose frames are
    // still on the stack; the object must outlive this call.
    Runtime::current().releaseLater(entry.mapped());
    entry.mapped()->finalize();
}

Channel* NetPlugin::getChannel(int channelId) const {
    const auto found = _channels.find(channelId);
    return found == _channels.end() ? nullptr : found->second.get();
}

void NetPlugin::send(int channelId, int protocolId, const Message& message) {
    sendBody(channelId, protocolId, message.SerializePartialAsString());
}

void NetPlugin::sendEmpty(int channelId, int protocolId) {
    // Here the id is a bare number with no message type behind it, so it is checked against the
    // catalogue if one is set.
    if (_catalogue.hasRequest && !_catalogue.hasRequest(protocolId)) {
        throw Error(fmt::format("there is no request cs_{}", protocolId));
    }
    sendBody(channelId, protocolId, {});
}

void NetPlugin::sendBody(int channelId, int protocolId, std::string_view body) {
    pf::log("NetPlugin:send", "protocolId = ", protocolId);
    Channel* channel = getChannel(channelId);
    if (!channel) return report(fmt::format("NetPlugin:send 异常 (no channel {} for {})", channelId, protocolId));
    guarded("NetPlugin:send", [&] { channel->send(Packer::pack(protocolId, body)); });
}

void NetPlugin::receive(std::string_view buffer) {
    if (_paused) {
        // Stored as a copy, since the view points into a buffer that belongs to the caller.
        _held.emplace_back(buffer);
    } else if (_measuresHandling) {
        handleAndPrintTime(buffer);
    } else {
        handle(buffer);
    }
}

std::optional<int> NetPlugin::handle(std::string_view buffer) {
    const auto packet = Packer::unpack(buffer);
    if (!packet) {
        reportUnreadable("shorter than a header");
        return std::nullopt;
    }
    // Kept apart from the packet: a handler may end the connection whose read holds the buffer.
    const int id = packet->id;
    const Delivery delivery = parseAndDispatch(id, packet->body);
    if (delivery == Delivery::Unparsable) {
        reportUnreadable(fmt::format("the body of {} does not parse", id));
        return std::nullopt;
    }
    // The catalogue is asked only when nobody listens. Without one, the id counts as known and is
    // returned as handled.
    if (delivery == Delivery::NoListener) {
        if (_catalogue.hasServerMessage && !_catalogue.hasServerMessage(id)) {
            reportUnreadable(fmt::format("unknown id {}", id));
            return std::nullopt;
        }
        // A message that nobody listens to is not parsed, but it is told of like any other.
        willDispatch(id);
    }
    return id;
}

void NetPlugin::willDispatch(int protocolId) const {
    pf::log("NetPlugin:receive", "protocolId = ", protocolId);
}

void NetPlugin::handleAndPrintTime(std::string_view buffer) {
    // `std::clock` counts processor time, so time spent waiting is not included. Dropped packets
    // add nothing to the total.
    const std::clock_t start = std::clock();
    const std::optional<int> handled = handle(buffer);
    if (!handled) return;
    const double milliseconds = round(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    _totalMilliseconds += milliseconds;
    pf::log("NetPlugin:receive",
            fmt::format("protocolId = {},useTime: {}, totalTime: {}", *handled, milliseconds, _totalMilliseconds));
}

void NetPlugin::resume() {
    _paused = false;
    // `_held` is emptied before the loop, so a handler may pause again: if the second of five
    // packets does so, the last three are held anew in their order.
    for (const std::string& packet : std::exchange(_held, {})) receive(packet);
}

}  // namespace fw
