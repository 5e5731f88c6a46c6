// Sends a request to the game server. A message finds its id from its type: `p14::cs_14003` is 14003.
#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace fw {

using Message = google::protobuf::Message;

struct CHANNEL_ID {
    static constexpr int GAME_SERVER = 1;
    static constexpr int RESOURCE_SERVER = 2;
};

/// The number in the message's name; throws for a record that is not a message of its own.
int messageId(const Message& message);
/// The schema's name of a message that is no part of another, as `p14.cs_14003`.
std::string messageName(const Message& message);

/// Parses `body` into `message`, which must be clear, without clearing it again: a new message needs no clearing, and
/// clearing takes a third of a small message's parse when the schemas are built for code size. False when the body
/// does not parse.
bool mergeInto(Message& message, std::string_view body);

/// What a message just parsed is handed to: a plain function and its context, so that handing it on makes nothing.
struct MessageUse {
    void (*call)(const Message& message, const void* context);
    const void* context;
};

/// Parses a body as a message of one kind that lives only while `use` runs, and hands it to `use`.
using ParseAndUse = bool (*)(std::string_view body, MessageUse use);

/// A kind of message as its handlers meet it: its default instance, and how a body becomes one without the heap.
struct MessageKind {
    const Message* prototype;
    ParseAndUse parseAndUse;
};

template <class M>
bool parseAndUse(std::string_view body, MessageUse use) {
    M message;
    if (!mergeInto(message, body)) return false;
    use.call(message, use.context);
    return true;
}

template <class M>
MessageKind messageKind() {
    return {&M::default_instance(), &parseAndUse<M>};
}

void send(const Message& request);

/// Sends a request with no field set, without its schema having to be included.
void sendNoDataCmd(int protocolId);

}  // namespace fw
