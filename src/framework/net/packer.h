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

/// Cuts a byte stream into whole packets, however the network split or joined them. The packets that lie whole in a
/// read are handed on where they lie; only the start of one whose rest is still to come is copied, to wait for it.
class PacketSplitter {
public:
    /// Takes the next read of the stream. Its bytes are read in place: they must stay valid until `next` has answered
    /// nothing or the next `append` (which first keeps what is left of them).
    void append(std::string_view bytes);

    /// The next whole packet, valid until the next call; nothing when more bytes are needed, and then nothing of the
    /// reads is needed any more. A packet too short for a header is handed on like any other, for the receiver to drop.
    std::optional<std::string_view> next();

    /// Forgets the stream so far, for a new connection.
    void clear();

private:
    std::optional<std::string_view> nextOfKept();

    std::string _kept;       // The bytes before `_read` that are not handed on yet: the start of a packet, or more.
    std::string _whole;      // The last packet that `_kept` completed.
    std::string_view _read;  // What is not handed on yet of the latest read.
};

}  // namespace fw
