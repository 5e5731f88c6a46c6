// UTF-8 by characters. A byte that is no valid UTF-8 counts as one character, the replacement mark.
#pragma once

#include <string>
#include <string_view>

namespace pf::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t next(std::string_view text, size_t& offset);
std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

bool isValid(std::string_view text);
size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, size_t count);
/// The longest start of the text that fits in `bytes` without splitting a character.
std::string_view prefixOfBytes(std::string_view text, size_t bytes);

}  // namespace pf::utf8
