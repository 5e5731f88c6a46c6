#include "model/core/markup.h"

namespace gm {
namespace {

bool beginsMarkup(char c) {
    return c == '#' || c == '@' || c == '<';
}

bool isAllowed(std::string_view rest, AllowedMarkup allowed) {
    constexpr std::string_view COLOR_LETTERS = "WRGBYOPKHSTn";
    if (rest.starts_with("<br>")) return allowed.breaks;
    if (rest.size() < 2 || rest[0] != '#') return false;
    if (COLOR_LETTERS.find(rest[1]) != std::string_view::npos) return allowed.colors;
    return allowed.faces && rest.size() > 2 && rest[1] >= '0' && rest[1] <= '2' && rest[2] >= '0' && rest[2] <= '9';
}

}  // namespace

std::string escapeMarkup(std::string_view words, AllowedMarkup allowed) {
    std::string escaped;
    for (std::size_t i = 0; i < words.size(); ++i) {
        escaped += words[i] == '\n' && !allowed.breaks ? ' ' : words[i];
        if (beginsMarkup(words[i]) && !isAllowed(words.substr(i), allowed)) escaped += MARKUP_GUARD;
    }
    return escaped;
}

std::string unescapeMarkup(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        plain += text[i];
        if (beginsMarkup(text[i]) && text.substr(i + 1).starts_with(MARKUP_GUARD)) i += MARKUP_GUARD.size();
    }
    return plain;
}

}  // namespace gm
