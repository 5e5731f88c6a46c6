/*
 * Tells PNG from JPEG by the leading bytes, then either finds the size in the headers or hands the
 * picture to the matching decoder. Measuring reads the fields itself through `bigEndian`, whose
 * bounds check turns a truncated header into an `Error`. A path is measured from a few bytes where
 * they suffice and otherwise from the whole file, while decoding a path streams it through a
 * buffer. No state outlives a call.
 */
#include "platform/render/image.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "platform/render/image_files.h"

namespace pf {
namespace {

using namespace std::string_view_literals;

constexpr int LONGEST_SIDE = 8192;
/// What a file is read by: few calls, in memory that is already the heap's.
constexpr size_t READ_BUFFER = 64 << 10;

std::uint32_t bigEndian(std::string_view bytes, size_t offset, size_t length) {
    if (offset + length > bytes.size()) throw Error("the picture is cut short");
    std::uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over those before it; 00 00
    // 01 2C gives 300.
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

Size measurePng(std::string_view bytes) {
    if (bytes.rfind("IEND") == bytes.npos) throw Error("the picture is cut short");
    // Eight signature bytes, then the first chunk's length and name of four each, put the width at
    // 16.
    return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

Size measureJpeg(std::string_view bytes) {
    if (bytes.rfind("\xFF\xD9") == bytes.npos) throw Error("the picture is cut short");
    // Starts after the two-byte start marker. A segment's length counts itself but not its marker,
    // so a length of 16 moves `at` on by 18. With no frame header found, `bigEndian` ends the loop
    // by throwing.
    for (size_t at = 2;; at += 2 + bigEndian(bytes, at + 2, 2)) {
        while (bigEndian(bytes, at, 2) == 0xFFFF) ++at;
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        // One byte of sample precision follows the length, then the height before the width.
        if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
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

Size measureImageFile(const std::string& path) {
    // The header, and enough of the end to hold the last chunk.
    constexpr std::streamoff HEAD = 32;
    // The closing chunk takes 12 bytes: length, name and checksum.
    constexpr std::streamoff TAIL = 16;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw Error("cannot read " + path);
    const std::streamoff length = file.tellg();
    std::string ends(HEAD + TAIL, '\0');
    file.seekg(0);
    const bool read = length > HEAD + TAIL && file.read(ends.data(), HEAD) && file.seekg(length - TAIL) &&
                      file.read(ends.data() + HEAD, TAIL);
    // Anything else, a JPEG among them, is read whole, as `measureImage` would see it.
    if (!read || !isPng(ends) || std::string_view(ends).substr(HEAD).find("IEND") == std::string_view::npos) {
        const auto bytes = readFile(path);
        if (!bytes) throw Error("cannot read " + path);
        return measureImage(*bytes);
    }
    // The size lies in the head and `IEND` in the tail, so `measurePng` never misses the middle.
    return measureImage(ends);
}

Pixels decodeImage(std::string_view bytes) {
    return isPng(bytes) ? readPng(bytes, LONGEST_SIDE) : readJpeg(bytes, LONGEST_SIDE);
}

Pixels decodeImageFile(const std::string& path) {
    Pixels pixels;
    decodeImageFile(path, intoPixels(pixels));
    return pixels;
}

void decodeImageFile(const std::string& path, const PlaceRows& place) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw Error("cannot read " + path);
    // Must come before the first read of the stream.
    std::setvbuf(file.get(), nullptr, _IOFBF, READ_BUFFER);
    char start[8] = {};
    const size_t length = std::fread(start, 1, sizeof start, file.get());
    // The decoder needs the signature bytes again.
    std::rewind(file.get());
    if (isPng({start, length})) {
        readPng(file.get(), LONGEST_SIDE, place);
    } else {
        readJpeg(file.get(), LONGEST_SIDE, place);
    }
}

void savePng(const Pixels& pixels, const std::string& file) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    const std::string bytes = writePng(pixels.width, pixels.height, pixels.rgba);
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a late write failure into the check; the destructor would swallow it.
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
        throw Error("cannot write " + file);
    }
}

}  // namespace pf
