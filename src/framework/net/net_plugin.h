// The only road to and from the server: frames requests, parses and dispatches answers, holds them during a switch.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/framework.h"
#include "framework/net/protocol_dispatcher.h"

namespace fw {

class Channel;

class NetPlugin : public Plugin, public ProtocolDispatcher {
public:
    /// Which ids the protocol declares. The schemas lie above the framework, so the start-up supplies this; without
    /// it, every id counts as declared.
    struct Catalogue {
        std::function<bool(int id)> hasRequest;
        std::function<bool(int id)> hasServerMessage;
    };

    /// Throws when the plugin is not registered.
    static NetPlugin& getInstance();

    /// Sends the schema library's own complaints, such as a text field that is not UTF-8, to the console's gate.
    void initialize() override;
    void finalize() override;
    void setCatalogue(Catalogue catalogue) { _catalogue = std::move(catalogue); }

    /// Stores the channel and initializes it; throws when its id is taken.
    void registerChannel(std::shared_ptr<Channel> channel);
    /// Safe from inside the channel's own callbacks.
    void unregisterChannel(int channelId);
    Channel* getChannel(int channelId) const;

    /// A missing channel or a body too long for a packet is reported, and nothing is sent.
    void send(int channelId, int protocolId, const Message& message);
    void sendEmpty(int channelId, int protocolId);

    /// Takes one whole packet. One of an unknown id, or with a body that does not parse, is reported and dropped.
    void receive(std::string_view buffer);

    void pause() { _paused = true; }
    /// Handles the held packets in the order they came.
    void resume();

private:
    void sendBody(int channelId, int protocolId, std::string_view body);
    /// The id of the message handed to its listeners; nothing for a packet that is reported and dropped.
    std::optional<int> handle(std::string_view buffer);
    void willDispatch(int protocolId) const override;
    void handleAndPrintTime(std::string_view buffer);

    std::map<int, std::shared_ptr<Channel>> _channels;
    Catalogue _catalogue;
    std::vector<std::string> _held;
    bool _paused = false;
    bool _measuresHandling = Runtime::current().inDebugMode();
    double _totalMilliseconds = 0;
};

}  // namespace fw
