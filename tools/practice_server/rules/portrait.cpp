#include "practice_server/rules/portrait.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace practice {
namespace {

std::uint32_t crc32(const std::string& bytes) {
    static const auto TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (const unsigned char byte : bytes) c = TABLE[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

void putBig(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void putChunk(std::string& out, const std::string& type, const std::string& data) {
    putBig(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    putBig(out, crc32(body));
}

/// A zlib stream of stored blocks: no compression, which a picture this small does not need.
std::string storedZlib(const std::string& raw) {
    constexpr std::size_t BLOCK = 65535;
    std::string out("\x78\x01", 2);
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0; at < raw.size() || at == 0; at += BLOCK) {
        const std::size_t length = std::min(BLOCK, raw.size() - at);
        out += static_cast<char>(at + length >= raw.size() ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        if (raw.empty()) break;
    }
    putBig(out, (b << 16) | a);
    return out;
}

}  // namespace

std::string portraitPng(std::uint32_t seed, int side) {
    const std::array<unsigned char, 3> ground{static_cast<unsigned char>(80 + seed * 53 % 150),
                                              static_cast<unsigned char>(90 + seed * 97 % 140),
                                              static_cast<unsigned char>(120 + seed * 31 % 120)};
    constexpr std::array<unsigned char, 3> SKIN{250, 214, 180};
    constexpr std::array<unsigned char, 3> EYE{60, 40, 30};
    std::string raw;
    const double middle = side / 2.0, radius = side * 0.36;
    for (int y = 0; y < side; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - middle, dy = y + 0.5 - middle * 1.05;
            const bool face = dx * dx + dy * dy <= radius * radius;
            const double ex = std::abs(dx) - radius * 0.38, ey = dy + radius * 0.2;
            const bool eye = face && ex * ex + ey * ey <= radius * radius * 0.015;
            const auto& colour = eye ? EYE : face ? SKIN : ground;
            raw.append(reinterpret_cast<const char*>(colour.data()), colour.size());
        }
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBig(header, static_cast<std::uint32_t>(side));
    putBig(header, static_cast<std::uint32_t>(side));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace practice
