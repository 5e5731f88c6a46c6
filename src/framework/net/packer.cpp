/*
 * Builds packets from an id and a body, reads them back, and cuts received bytes into packets.
 * While nothing is kept, `next` hands out slices of the latest read. Once the start of a packet is
 * left over it moves to `_kept`, and `nextOfKept` completes it from the following read and hands
 * it on through `_whole`. The caller must ask `next` until it answers nothing before reusing the
 * read's buffer, since that last call copies the remainder.
 */
#include "framework/net/packer.h"

#include <fmt/core.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "framework/error.h"

namespace fw {

namespace {

constexpr std::size_t LENGTH_SIZE = 2;
constexpr std::size_t ID_OFFSET = 3;
constexpr int MAX_ID = 65535;

void appendU16(std::string& bytes, std::size_t value) {
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xFF);
}

int readU16(std::string_view bytes, std::size_t offset) {
    // The casts matter where `char` is signed: 0xF4 would otherwise widen to a negative number.
    // Bytes 0x01 0xF4 give 256 + 244 = 500.
    return static_cast<unsigned char>(bytes[offset]) << 8 | static_cast<unsigned char>(bytes[offset + 1]);
}

}  // namespace

std::string Packer::pack(int id, const Message& message) {
    return pack(id, message.SerializePartialAsString());
}

std::string Packer::pack(int id, std::string_view body) {
    if (id < 0 || id > MAX_ID || body.size() > MAX_BODY_SIZE) {
        throw Error(fmt::format("message {} with a body of {} bytes does not fit in a packet", id, body.size()));
    }
    std::string packet;
    packet.reserve(HEADER_SIZE + body.size());
    // The length does not count itself: a body of 10 bytes gives 5 - 2 + 10 = 13, in a packet of
    // 15. The largest body, 65532, gives 65535, the most that two bytes hold.
    appendU16(packet, HEADER_SIZE - LENGTH_SIZE + body.size());
    packet += '\0';
    appendU16(packet, id);
    packet += body;
    return packet;
}

std::optional<Packet> Packer::unpack(std::string_view buffer) {
    if (buffer.size() < HEADER_SIZE) return std::nullopt;
    return Packet{readU16(buffer, ID_OFFSET), buffer.substr(HEADER_SIZE)};
}

void PacketSplitter::append(std::string_view bytes) {
    if (!_read.empty()) _kept += _read;
    _read = bytes;
}

std::optional<std::string_view> PacketSplitter::next() {
    if (!_kept.empty()) return nextOfKept();
    // The length field alone says where the next packet starts, even when it leaves no room for a header.
    if (_read.size() >= LENGTH_SIZE) {
        const std::size_t size = LENGTH_SIZE + readU16(_read, 0);
        if (_read.size() >= size) {
            const std::string_view packet = _read.substr(0, size);
            _read.remove_prefix(size);
            return packet;
        }
    }
    if (!_read.empty()) _kept = std::exchange(_read, {});
    return std::nullopt;
}

std::optional<std::string_view> PacketSplitter::nextOfKept() {
    if (_kept.size() < LENGTH_SIZE) {
        const std::size_t taken = std::min(LENGTH_SIZE - _kept.size(), _read.size());
        _kept += _read.substr(0, taken);
        _read.remove_prefix(taken);
        if (_kept.size() < LENGTH_SIZE) return std::nullopt;
    }
    const std::size_t size = LENGTH_SIZE + readU16(_kept, 0);
    if (_kept.size() < size) {
        // Takes just what this packet lacks, so the packets behind it stay in `_read` uncopied.
        const std::size_t taken = std::min(size - _kept.size(), _read.size());
        _kept += _read.substr(0, taken);
        _read.remove_prefix(taken);
        if (_kept.size() < size) return std::nullopt;
    }
    // Copied out before the erase, which would move the bytes under the returned view.
    _whole.assign(_kept, 0, size);
    _kept.erase(0, size);
    return _whole;
}

void PacketSplitter::clear() {
    _kept.clear();
    _read = {};
}

}  // namespace fw
