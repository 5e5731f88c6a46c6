// Splitting, trimming and cutting UTF-8 text. Positions count characters, from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// The pieces between occurrences of `separator`, which is plain text. Empty pieces stay; an empty text gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator, bool caseSensitive = true);

std::string join(const std::vector<std::string>& pieces, std::string_view separator = {});
std::string trim(std::string_view text);
std::string repeats(std::string_view text, int count);

/// The number of characters.
int utfLen(std::string_view text);

/// Whether the text has at most `limit` characters.
bool limitCharLen(std::string_view text, int limit);

/// A text longer than `length` characters, shortened and ended with "...": it keeps `length` one-byte characters, or
/// `length` - 3 wide ones.
std::string cut(std::string_view text, int length);

/// The bytes of the first character: 0 for an empty text, 2 for a CR LF pair.
int getCharCount(std::string_view text);

/// The bytes of the first character if it is well formed, else 1.
int checkUTF8(std::string_view text);

/// The characters of the text, which must outlive them. A byte that cannot start a character is skipped.
std::vector<std::string_view> characters(std::string_view text);

/// The characters from `from` to `to`, both included.
std::string substr(std::string_view text, int from, int to);

/// The position of `character` at or after `from`; -1 when there is none.
int utf8IndexOf(std::string_view text, std::string_view character, int from = 1);

}  // namespace fw
