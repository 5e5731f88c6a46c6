/*
 * Derives a message's name and numeric id from its C++ type name, and uses the id to send requests
 * to the game server channel. Both lookups split the mangled name into its parts, so they depend
 * on the compiler's length-prefixed form of it.
 */
#include "framework/net/message.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <charconv>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/net/net_plugin.h"

namespace fw {

namespace {

/// The parts of a C++ type's name as the compiler writes it (`N3p148cs_14003E` is `p14::cs_14003`), which, unlike the
/// message's descriptor, are there without building its whole schema: a launch registers handlers of every schema.
std::vector<std::string_view> nameParts(std::string_view mangled) {
    // Without the `N` and `E` of a nested name, `3p148cs_14003` remains: 3 takes `p14`, then 8
    // takes `cs_14003`. A malformed length yields no parts, which gives `messageName` an empty
    // string and makes `messageId` throw.
    if (mangled.starts_with('N') && mangled.ends_with('E')) mangled = mangled.substr(1, mangled.size() - 2);
    std::vector<std::string_view> parts;
    while (!mangled.empty()) {
        size_t length = 0;
        const auto [end, error] = std::from_chars(mangled.data(), mangled.data() + mangled.size(), length);
        const size_t digits = end - mangled.data();
        if (error != std::errc() || length > mangled.size() - digits) return {};
        parts.push_back(mangled.substr(digits, length));
        mangled.remove_prefix(digits + length);
    }
    return parts;
}

}  // namespace

std::string messageName(const Message& message) {
    std::string name;
    for (const std::string_view part : nameParts(typeid(message).name()))
        name.append(name.empty() ? "" : ".").append(part);
    return name;
}

int messageId(const Message& message) {
    const auto parts = nameParts(typeid(message).name());
    const std::string_view name = parts.empty() ? std::string_view() : parts.back();
    if (name.starts_with("cs_") || name.starts_with("sc_")) {
        int id = 0;
        const char* end = name.data() + name.size();
        // The digits must reach the end of the name: `cs_14003` gives 14003, while a name with
        // more text after the number falls through to the throw.
        if (std::from_chars(name.data() + 3, end, id).ptr == end) return id;
    }
    throw Error(message.GetTypeName() + " is a record, not a message with an id");
}

bool mergeInto(Message& message, std::string_view body) {
    // The partial mode does not fail a body for missing required fields.
    return message.ParseFrom<Message::kMergePartial>(google::protobuf::StringPiece(body.data(), body.size()));
}

void send(const Message& request) {
    NetPlugin::getInstance().send(CHANNEL_ID::GAME_SERVER, messageId(request), request);
}

void sendNoDataCmd(int protocolId) {
    NetPlugin::getInstance().sendEmpty(CHANNEL_ID::GAME_SERVER, protocolId);
}

}  // namespace fw
