// The font-tag markup of the text table.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "framework/util/math.h"
#include "model/core/lang.h"
#include "model/core/markup.h"

namespace gm::Common {
namespace {

constexpr std::size_t NONE = std::string_view::npos;
constexpr double LARGEST_FONT_SIZE = 200;
constexpr double LARGEST_OUTLINE = 20;

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c));
}

/// Skips white space and then `symbol`; false when something else stands there.
bool take(std::string_view& text, char symbol) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    // The white space is gone even when this fails, so callers that try again must start from a
    // fresh view, as `attribute` does.
    if (!text.starts_with(symbol)) return false;
    text.remove_prefix(1);
    return true;
}

// Finds `name`, then '=' and a quoted value, with white space allowed before '=' and the opening
// quote. A hit that does not continue so is passed over and the search goes on one character
// later. The name must be in lower case, since `styleOf` lowers the tag.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != NONE; at = tag.find(name, at + 1)) {
        std::string_view rest = tag.substr(at + name.size());
        if (!take(rest, '=') || !take(rest, '"')) continue;
        if (const std::size_t end = rest.find('"'); end != NONE) return std::string(rest.substr(0, end));
    }
    return std::nullopt;
}

// Reads two hex digits. A channel that is absent or not wholly hex counts as 255, so "#ff8000"
// gives 255, 128, 0 and, with nothing at offset 7, full alpha.
unsigned hexChannel(std::string_view color, std::size_t offset) {
    if (offset >= color.size()) return 255;
    const std::string_view digits = color.substr(offset, 2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return error == std::errc{} && end == digits.data() + digits.size() ? value : 255;
}

std::optional<pf::Color> colorOf(std::optional<std::string> value) {
    static const std::map<std::string_view, pf::Color> NAMED = {{"white", pf::colors::White},
                                                                {"black", pf::colors::Black},
                                                                {"red", pf::colors::Red},
                                                                {"green", pf::colors::Green},
                                                                {"blue", pf::colors::Blue}};
    if (!value) return std::nullopt;
    // Blanks go from the middle too, so "# ff 80 00" reads like "#ff8000".
    std::erase_if(*value, isBlank);
    if (value->starts_with('#'))
        return pf::Color(hexChannel(*value, 1), hexChannel(*value, 3), hexChannel(*value, 5), hexChannel(*value, 7));
    const auto named = NAMED.find(*value);
    // An unknown name leaves the colour unset, for `setDefaultValue` to fill, whereas a '#' value
    // always yields some colour.
    return named == NAMED.end() ? std::nullopt : std::optional(named->second);
}

/// A size that no text could be drawn at (negative, infinite, or larger than the screen) is as if absent.
std::optional<double> sizeOf(const std::optional<std::string>& value, double smallest, double largest) {
    const std::optional<double> size = value ? fw::toNumber(*value) : std::nullopt;
    // Both bounds are included, so an outline of 0 is a given value and not an absent one. NaN
    // fails the comparisons and counts as absent.
    return size && *size >= smallest && *size <= largest ? size : std::nullopt;
}

RunStyle styleOf(std::string_view openingTag) {
    std::string tag(openingTag);
    // Lowers a copy of the tag, names and values alike, so `fontColor="RED"` matches the
    // lower-case keys. The words between the tags keep their case.
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return {colorOf(attribute(tag, "fontcolor")), sizeOf(attribute(tag, "fontsize"), 1, LARGEST_FONT_SIZE),
            colorOf(attribute(tag, "outlinecolor")), sizeOf(attribute(tag, "outlinesize"), 0, LARGEST_OUTLINE)};
}

/// The next '<' that is markup, and not part of a parameter.
std::size_t findTag(std::string_view text, std::size_t from) {
    // A `from` of NONE finds nothing and gives NONE again, which lets `takeRun` chain its searches
    // without a check after each.
    std::size_t at = text.find('<', from);
    while (at != NONE && text.substr(at + 1).starts_with(MARKUP_GUARD)) at = text.find('<', at + 1);
    return at;
}

std::string withoutGuards(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        plain += text[i];
        // Keeps the '<' and jumps over the guard behind it; the loop's own step then lands on the
        // next real character.
        if (text[i] == '<' && text.substr(i + 1).starts_with(MARKUP_GUARD)) i += MARKUP_GUARD.size();
    }
    return plain;
}

TextRun takePlain(std::string_view& rest, std::size_t length) {
    const std::string_view plain = rest.substr(0, length);
    // Uses the size of the piece, not `length`, which may be NONE and reach past the end.
    rest.remove_prefix(plain.size());
    return {{}, withoutGuards(plain)};
}

// Takes one run off the front of `rest`. `Hi <fontColor="red">you<>!` gives "Hi " plain, then
// "you" in red, then "!" plain, in three calls.
TextRun takeRun(std::string_view& rest) {
    if (const std::size_t tag = findTag(rest, 0); tag != 0) return takePlain(rest, tag);
    const std::size_t tagEnd = rest.find('>');
    // The next unguarded '<' closes the run whatever its tag holds, so tags do not nest: a second
    // opening tag ends the first run, and its style is not read.
    const std::size_t closing = findTag(rest, tagEnd);
    const std::size_t closingEnd = rest.find('>', closing);
    // Also reached when '>' or the closing '<' is missing, as NONE carries through. The whole
    // remainder becomes one plain run, tags included.
    if (closingEnd == NONE) return takePlain(rest, NONE);

    // In `<fontSize="20">ab<>` the tag ends at 14 and the closing one starts at 17, so 17 - 14 - 1
    // = 2 characters are taken. The positions count from the front of `rest`, so it may be
    // shortened only afterwards.
    TextRun run{styleOf(rest.substr(0, tagEnd)), withoutGuards(rest.substr(tagEnd + 1, closing - tagEnd - 1))};
    rest.remove_prefix(closingEnd + 1);
    return run;
}

}  // namespace

std::vector<TextRun> Lang::getTextConfig(std::string_view text) {
    std::vector<TextRun> runs;
    // The body runs once even for an empty text, which gives the promised single run. Otherwise
    // each call takes at least one character, so the loop ends.
    do {
        runs.push_back(takeRun(text));
    } while (!text.empty());
    return runs;
}

std::string Lang::removeTextTag(std::string_view text) {
    std::string plain;
    for (const TextRun& run : getTextConfig(text)) plain += run.text;
    return plain;
}

RunStyle Lang::getDefaultValueTable(std::optional<pf::Color> color, std::optional<double> size) {
    // The outline stays unset, so runs filled from these defaults get no outline unless their tag
    // gives one.
    return {.fontColor = color.value_or(pf::colors::White), .fontSize = size.value_or(22)};
}

void Lang::setDefaultValue(std::vector<TextRun>& runs, const RunStyle& defaults) {
    for (TextRun& run : runs) {
        // Each field is filled on its own: a run that gives only a size keeps it and takes the
        // default colour.
        if (!run.fontColor) run.fontColor = defaults.fontColor;
        if (!run.fontSize) run.fontSize = defaults.fontSize;
        if (!run.outlineColor) run.outlineColor = defaults.outlineColor;
        if (!run.outlineSize) run.outlineSize = defaults.outlineSize;
    }
}

}  // namespace gm::Common
