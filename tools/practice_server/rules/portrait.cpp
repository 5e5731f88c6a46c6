/*
 * Draws the picture pixel by pixel and wraps it as a PNG without any image library. `portraitPng`
 * asks `pixelOf` for the colour at each pixel's centre, collects the rows, and packs them through
 * `storedZlib` and `putChunk`. Shapes are given as shares of the side, so the same drawing works
 * at any size. Equal seeds and sides give equal bytes.
 */
#include "practice_server/rules/portrait.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace practice {
namespace {

// The CRC-32 that PNG chunks carry, taken byte by byte from a table that is built on the first
// call.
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

// The length counts the data alone, while the checksum covers the type and the data; a reader
// rejects the chunk if the two are mixed up.
void putChunk(std::string& out, const std::string& type, const std::string& data) {
    putBig(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    putBig(out, crc32(body));
}

/// A zlib stream of stored blocks: no compression, which a picture this small does not need.
std::string storedZlib(const std::string& raw) {
    // The length field of a stored block has two bytes, so this is the most that one block holds.
    constexpr std::size_t BLOCK = 65535;
    std::string out("\x78\x01", 2);
    std::uint32_t a = 1, b = 0;
    for (const unsigned char byte : raw) {
        // Adler-32, the checksum that ends a zlib stream; it covers the raw bytes, not the block
        // headers.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // 70000 bytes become a block of 65535 and a final one of 4465. The test for `at == 0` gives
    // empty input its one final, empty block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += BLOCK) {
        const std::size_t length = std::min(BLOCK, raw.size() - at);
        out += static_cast<char>(at + length >= raw.size() ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        // The length is repeated with its bits inverted, low byte first like the length itself,
        // whereas the checksum at the end goes high byte first.
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        if (raw.empty()) break;
    }
    putBig(out, (b << 16) | a);
    return out;
}

using Rgb = std::array<unsigned char, 3>;

/// Inside the ellipse of that centre and those radii, all as shares of the side.
bool within(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

/// What a head and shoulders show at (x, y), both shares of the side from the top left: the front layers first.
Rgb pixelOf(double x, double y, const Rgb& ground, const Rgb& shirt) {
    constexpr Rgb SKIN{250, 214, 180}, HAIR{58, 40, 34}, EYE{50, 34, 28}, LIPS{214, 96, 96}, CHEEK{246, 182, 168};
    constexpr double FACE_X = 0.5, FACE_Y = 0.45, FACE_RX = 0.2, FACE_RY = 0.25;
    if (within(x, y, FACE_X, FACE_Y, FACE_RX, FACE_RY)) {
        // 0.45 - 0.25 * 0.45 puts the edge of the fringe at y = 0.3375.
        if (y < FACE_Y - FACE_RY * 0.45) return HAIR;  // the fringe
        for (const double side : {-1.0, 1.0}) {
            if (within(x, y, FACE_X + side * 0.08, FACE_Y, 0.026, 0.034)) return EYE;
            if (within(x, y, FACE_X + side * 0.12, FACE_Y + 0.09, 0.04, 0.025)) return CHEEK;
        }
        // Keeping just the lower half of the ellipse gives the mouth a straight upper edge and a
        // curved lower one.
        if (within(x, y, FACE_X, FACE_Y + 0.14, 0.06, 0.025) && y > FACE_Y + 0.14) return LIPS;
        return SKIN;
    }
    // Long hair falls behind the face to the shoulders.
    if (within(x, y, FACE_X, FACE_Y - 0.02, 0.27, 0.3) || (std::abs(x - FACE_X) < 0.26 && y > FACE_Y && y < 0.78))
        return HAIR;
    // The centre lies below the picture, so only the upper part of this ellipse can show, as
    // shoulders.
    if (within(x, y, 0.5, 1.05, 0.42, 0.33)) return shirt;
    if (std::abs(x - FACE_X) < 0.07 && y > FACE_Y && y < 0.8) return SKIN;  // the neck
    return ground;
}

}  // namespace

std::string portraitPng(std::uint32_t seed, int side) {
    // The remainders keep each channel within a byte and the ground light: seed 2 gives 150 + 106
    // % 90 = 166 for red, and red never exceeds 239.
    const Rgb ground{static_cast<unsigned char>(150 + seed * 53 % 90), static_cast<unsigned char>(170 + seed * 97 % 70),
                     static_cast<unsigned char>(190 + seed * 31 % 60)};
    const Rgb shirt{static_cast<unsigned char>(90 + seed * 71 % 140), static_cast<unsigned char>(60 + seed * 29 % 100),
                    static_cast<unsigned char>(110 + seed * 43 % 130)};
    std::string raw;
    for (int y = 0; y < side; ++y) {
        // Each row of a PNG starts with a filter byte; without it the rows would shift against
        // each other.
        raw += '\0';  // no filter
        for (int x = 0; x < side; ++x) {
            const Rgb colour = pixelOf((x + 0.5) / side, (y + 0.5) / side, ground, shirt);
            raw.append(reinterpret_cast<const char*>(colour.data()), colour.size());
        }
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBig(header, static_cast<std::uint32_t>(side));
    putBig(header, static_cast<std::uint32_t>(side));
    // The explicit length is needed because the literal holds zero bytes, at the first of which
    // the string would otherwise end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", "");
    return png;
}

}  // namespace practice
