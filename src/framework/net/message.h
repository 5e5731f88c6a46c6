// Sends a request to the game server. A message finds its id from its type: `p14::cs_14003` is 14003.
#pragma once

#include <string>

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

void send(const Message& request);

/// Sends a request with no field set, without its schema having to be included.
void sendNoDataCmd(int protocolId);

}  // namespace fw
