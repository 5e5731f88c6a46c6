/*
 * Splits, joins, trims and cuts UTF-8 text by looking at byte classes, without decoding code
 * points. `characters` cuts a text into views of its bytes, and `substr` and `utf8IndexOf` count
 * positions in that list. `utfLen` only counts the bytes that it takes for the start of a
 * character, and the length limit and `cut` build on that count.
 */
#include "framework/util/strings.h"

#include <algorithm>
#include <bit>

#include "framework/util/lists.h"
#include "platform/base/utf8.h"

namespace fw {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool startsCharacter(unsigned char byte) {
    // Bytes 128 to 191 continue a character, 192 and 193 could only start overlong forms, and
    // those above 244 lie past the end of Unicode.
    return byte < 128 || (byte >= 194 && byte <= 244);
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower) {
        // Only ASCII letters change, so the byte offsets that `split` finds in the lowered copy
        // also fit the original text.
        if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    }
    return lower;
}

}  // namespace

// A plain search: every separator in use holds no pattern character, so it finds the pieces a pattern would, and a
// separator that comes from data cannot turn into a pattern.
std::vector<std::string> split(std::string_view text, std::string_view separator, bool caseSensitive) {
    // An empty separator would match at every position without moving `start`, and the loop below
    // would not end.
    if (separator.empty()) return {std::string(text)};
    const std::string haystack = caseSensitive ? std::string(text) : lowered(text);
    const std::string needle = caseSensitive ? std::string(separator) : lowered(separator);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t match; (match = haystack.find(needle, start)) != std::string::npos;
         start = match + needle.size()) {
        pieces.emplace_back(text.substr(start, match - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1));
}

std::string repeats(std::string_view text, int count) {
    std::string repeated;
    for (; count > 0; --count) repeated += text;
    return repeated;
}

int utfLen(std::string_view text) {
    const auto counts = [](unsigned char byte) { return byte < 128 || byte >= 194; };
    return static_cast<int>(std::count_if(text.begin(), text.end(), counts));
}

// The phone's own answer, on every platform, so that the desktop build cuts texts as the phone does.
bool limitCharLen(std::string_view text, int limit) {
    return utfLen(text) <= limit;
}

std::string cut(std::string_view text, int length) {
    if (text.empty() || utfLen(text) <= length) return std::string(text);
    std::string_view prefix;
    // The budget counts bytes and grows until the prefix has `length` - 3 characters. With a
    // `length` of 5, one-byte text stops at once with five characters; of three-byte characters, 5
    // bytes hold one, which is too few, and 6 bytes hold two, which is enough.
    for (std::size_t budget = std::max(length, 0); budget <= text.size(); ++budget) {
        prefix = pf::utf8::prefixOfBytes(text, budget);
        if (utfLen(prefix) + 3 >= length) break;
    }
    return std::string(prefix) + "...";
}

int getCharCount(std::string_view text) {
    if (text.empty()) return 0;
    return text.starts_with("\r\n") ? 2 : checkUTF8(text);
}

int checkUTF8(std::string_view text) {
    constexpr int LONGEST_FORM = 6;
    // The leading one bits of the first byte give the length: 0xE4 is 11100100, so 3. ASCII gives
    // 0 and a stray continuation byte 1, and both count as one byte.
    const int length = text.empty() ? 0 : std::countl_one(static_cast<unsigned char>(text.front()));
    // The size test must come before the scan, which would otherwise read past the end of a
    // truncated character.
    if (length < 2 || length > LONGEST_FORM || length > std::ssize(text)) return 1;
    return std::all_of(text.begin() + 1, text.begin() + length, isContinuation) ? length : 1;
}

// Cut afresh at each call: the texts are short, and a cache kept for the whole run would grow with every chat line.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        end = start + 1;
        // `end` has already moved on by one, so skipping a stray byte still advances the loop.
        if (!startsCharacter(text[start])) continue;
        while (end < text.size() && isContinuation(text[end])) ++end;
        found.push_back(text.substr(start, end - start));
    }
    return found;
}

std::string substr(std::string_view text, int from, int to) {
    std::string part;
    for (const std::string_view character : slice(characters(text), from, to)) part += character;
    return part;
}

int utf8IndexOf(std::string_view text, std::string_view character, int from) {
    const auto all = characters(text);
    for (int position = std::max(from, 1); position <= std::ssize(all); ++position) {
        if (all[position - 1] == character) return position;
    }
    return -1;
}

}  // namespace fw
