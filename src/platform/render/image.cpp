#include "platform/render/image.h"

#include <filesystem>
#include <fstream>

#include "platform/base/error.h"
#include "platform/render/image_files.h"

namespace pf {
namespace {

using namespace std::string_view_literals;

constexpr int LONGEST_SIDE = 8192;

std::uint32_t bigEndian(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) throw Error("the picture is cut short");
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

Size measurePng(std::string_view bytes) {
    if (bytes.rfind("IEND") == bytes.npos) throw Error("the picture is cut short");
    return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

Size measureJpeg(std::string_view bytes) {
    if (bytes.rfind("\xFF\xD9") == bytes.npos) throw Error("the picture is cut short");
    for (size_t at = 2;; at += 2 + bigEndian(bytes, at + 2, 2)) {
        while (bigEndian(bytes, at, 2) == 0xFFFF) ++at;
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
}

/// What SDL_PremultiplyAlpha makes, with the division rounded down, in a loop that the compiler can widen.
void premultiply(const std::uint8_t* source, std::uint8_t* target, int width) {
    for (int i = 0; i < width * 4; i += 4) {
        const unsigned alpha = source[i + 3];
        for (int channel = 0; channel < 3; ++channel) target[i + channel] = source[i + channel] * alpha / 255;
        target[i + 3] = static_cast<std::uint8_t>(alpha);
    }
}

void addAlpha(const std::uint8_t* source, std::uint8_t* target, int width) {
    for (int i = 0; i < width; ++i, source += 3, target += 4) {
        target[0] = source[0];
        target[1] = source[1];
        target[2] = source[2];
        target[3] = 255;
    }
}

/// Whether the bytes are a PNG's; throws when they are neither a PNG's nor a JPEG's.
bool isPng(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG\r\n\x1A\n"sv);
    if (!isPng && !bytes.starts_with("\xFF\xD8"sv)) throw Error("not a PNG or JPEG picture");
    return isPng;
}

}  // namespace

Size measureImage(std::string_view bytes) {
    const Size size = isPng(bytes) ? measurePng(bytes) : measureJpeg(bytes);
    if (size.isEmpty() || size.width > LONGEST_SIDE || size.height > LONGEST_SIDE) {
        throw Error("the picture is empty or too large");
    }
    return size;
}

Pixels decodeImage(std::string_view bytes) {
    const StoredRows stored = isPng(bytes) ? readPng(bytes, LONGEST_SIDE) : readJpeg(bytes, LONGEST_SIDE);
    const bool isOpaque = stored.channels == 3;
    Pixels pixels{stored.width, stored.height};
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);
    for (int row = 0; row < pixels.height; ++row) {
        const std::uint8_t* source = &stored.bytes[static_cast<size_t>(row) * stored.width * stored.channels];
        std::uint8_t* target = &pixels.rgba[static_cast<size_t>(row) * pixels.width * 4];
        isOpaque ? addAlpha(source, target, pixels.width) : premultiply(source, target, pixels.width);
    }
    return pixels;
}

void savePng(const Pixels& pixels, const std::string& file) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    const std::string bytes = writePng(pixels.width, pixels.height, pixels.rgba);
    std::ofstream out(file, std::ios::binary);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
        throw Error("cannot write " + file);
    }
}

}  // namespace pf
