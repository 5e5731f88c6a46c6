#include "framework/net/message.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <charconv>

#include "framework/net/net_plugin.h"

namespace fw {

int messageId(const Message& message) {
    const std::string& name = message.GetDescriptor()->name();
    if (name.starts_with("cs_") || name.starts_with("sc_")) {
        int id = 0;
        const char* end = name.data() + name.size();
        if (std::from_chars(name.data() + 3, end, id).ptr == end) return id;
    }
    throw Error(message.GetTypeName() + " is a record, not a message with an id");
}

void send(const Message& request) {
    NetPlugin::getInstance().send(CHANNEL_ID::GAME_SERVER, messageId(request), request);
}

void sendNoDataCmd(int protocolId) {
    NetPlugin::getInstance().sendEmpty(CHANNEL_ID::GAME_SERVER, protocolId);
}

}  // namespace fw
