// The packet frame of the game-server connection: length (2 bytes), flag (1), message id (2), body; all big-endian.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/net/message.h"

namespace fw {

struct Packet {
    int id;
    std::string_view body;
};

struct Packer {
    static constexpr std::size_t HEADER_SIZE = 5;
    static constexpr std::size_t MAX_BODY_SIZE = 65532;

    /// Throws for an id or a body that the frame cannot hold.
    static std::string pack(int id, const Message& message);
    static std::string pack(int id, std::string_view body);

    /// Reads one whole packet, whatever its length field says; nothing when it is shorter than the header.
    static std::optional<Packet> unpack(std::string_view buffer);
};

/// Cuts a byte stream into whole packets, however the network split or joined them.
class PacketSplitter {
public:
    void append(std::string_view bytes);

    /// The next whole packet, valid until the next `append`; nothing when more bytes are needed. A packet too short
    /// for a header is handed on like any other, for the receiver to drop.
    std::optional<std::string_view> next();

private:
    std::string _bytes;
    std::size_t _consumed = 0;
};

}  // namespace fw
