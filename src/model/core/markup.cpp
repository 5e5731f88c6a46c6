/*
 * Keeps foreign words literal by putting a guard after a '#', '@' or '<' that may not act as
 * markup. Escaping first pairs the colours over the whole text, then copies byte by byte and asks
 * `isAllowed` about each possible start. Unescaping drops the guards, but line feeds that became
 * spaces stay spaces.
 */
#include "model/core/markup.h"

#include <vector>

namespace gm {
namespace {

bool beginsMarkup(char c) {
    return c == '#' || c == '@' || c == '<';
}

constexpr std::string_view OPENING_COLOR_LETTERS = "WRGBYOPKHST";
constexpr char CLOSING_COLOR_LETTER = 'n';

bool isColor(std::string_view rest) {
    return rest.size() > 1 && rest[0] == '#' &&
           (rest[1] == CLOSING_COLOR_LETTER || OPENING_COLOR_LETTERS.find(rest[1]) != std::string_view::npos);
}

// Judges the escape at the start of `rest` alone, so pairing has to be checked apart from it. A
// face is '#' with two digits from 00 to 29: "#12" passes, "#30" does not.
bool isAllowed(std::string_view rest, AllowedMarkup allowed) {
    if (rest.starts_with("<br>")) return allowed.breaks;
    if (isColor(rest)) return allowed.colors;
    if (rest.size() < 3 || rest[0] != '#') return false;
    return allowed.faces && rest[1] >= '0' && rest[1] <= '2' && rest[2] >= '0' && rest[2] <= '9';
}

/// Where the colour escapes stand that pair with none: a colour end that closes no colour, and a colour that no end
/// closes. Each end closes the latest colour still open.
std::vector<bool> unpairedColors(std::string_view words) {
    // In "#Ga#n#n" the end at 3 closes the colour at 0, and the end at 5 finds nothing open and is
    // marked.
    std::vector<bool> unpaired(words.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!isColor(words.substr(i))) continue;
        if (words[i + 1] != CLOSING_COLOR_LETTER) {
            open.push_back(i);
        } else if (open.empty()) {
            unpaired[i] = true;
        } else {
            open.pop_back();
        }
        ++i;
    }
    for (const std::size_t at : open) unpaired[at] = true;
    return unpaired;
}

}  // namespace

std::string escapeMarkup(std::string_view words, AllowedMarkup allowed) {
    // With colours off `isAllowed` refuses them anyway, so an all-false vector will do.
    const std::vector<bool> unpaired = allowed.colors ? unpairedColors(words) : std::vector<bool>(words.size());
    std::string escaped;
    for (std::size_t i = 0; i < words.size(); ++i) {
        escaped += words[i] == '\n' && !allowed.breaks ? ' ' : words[i];
        // `unpaired` has to be asked too, since `isAllowed` would pass a lone "#G".
        if (beginsMarkup(words[i]) && (unpaired[i] || !isAllowed(words.substr(i), allowed))) escaped += MARKUP_GUARD;
    }
    return escaped;
}

std::string unescapeMarkup(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        plain += text[i];
        // A guard elsewhere in the text stays. At the last character `substr` gives an empty view,
        // which is still in range.
        if (beginsMarkup(text[i]) && text.substr(i + 1).starts_with(MARKUP_GUARD)) i += MARKUP_GUARD.size();
    }
    return plain;
}

}  // namespace gm
