/*
 * Converts between UTF-8 and code points, with `next` as the one decoder that the reading
 * functions step through. It moves the offset by at least one byte each time, which is what ends
 * their loops, and they therefore agree on where characters begin.
 */
#include "platform/base/utf8.h"

namespace pf::utf8 {
namespace {

bool isScalar(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 pass 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (text.size() - offset < following) return REPLACEMENT;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes.
    char32_t character = lead & (0x3F >> following);
    for (size_t i = 0; i < following; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        // The offset stays just past the lead, so the bytes after it are read again as characters
        // of their own.
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes must reach.
    if (character < SMALLEST[following] || !isScalar(character)) return REPLACEMENT;
    offset += following;
    return character;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string encode(char32_t character) {
    if (!isScalar(character)) character = REPLACEMENT;
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    const int following = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : 1;
    // The cast keeps the low byte, where the shift leaves the lead's marker. For U+20AC,
    // `following` is 2: 0xE0 | 0x2 gives E2, then 82 and AC follow.
    std::string bytes(1, static_cast<char>(0xFF80 >> following | character >> 6 * following));
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    return bytes;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += encode(character);
    return text;
}

bool isValid(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        // A replacement mark really present in the text takes three bytes; one that stands for a
        // fault takes one.
        if (next(text, offset) == REPLACEMENT && offset - start == 1) return false;
    }
    return true;
}

size_t length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string_view prefix(std::string_view text, size_t count) {
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) next(text, offset);
    return text.substr(0, offset);
}

std::string_view prefixOfBytes(std::string_view text, size_t bytes) {
    size_t end = 0;
    for (size_t offset = 0; offset < text.size(); end = offset) {
        next(text, offset);
        // `end` still marks the last character that fitted: with a limit of 3, a one-byte
        // character followed by a three-byte one gives 1.
        if (offset > bytes) break;
    }
    return text.substr(0, end);
}

}  // namespace pf::utf8
