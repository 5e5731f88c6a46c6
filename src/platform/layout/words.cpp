/*
 * Cuts an element's string into a head and words. `parsePhrase` takes the head up to the first
 * space; `parseWords` cuts the rest at spaces outside quotes and has `classify` give each piece
 * its key.
 */
#include "platform/layout/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/error.h"

namespace pf::layout {
namespace {

/// A quote ends at the next quote that ends a word, so a text may hold apostrophes.
size_t closingQuote(std::string_view text, size_t opening) {
    // In `'Don't go' #a` the quote before the t is skipped and the one before the space ends the
    // text. An apostrophe at the end of a word would therefore end it too.
    for (size_t at = text.find('\'', opening + 1); at != std::string_view::npos; at = text.find('\'', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] == ' ') return at;
    }
    throw Error("a quote is not closed in \"" + std::string(text) + "\"");
}

std::string unquote(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

bool isSize(std::string_view token) {
    return token.size() > 1 && std::ranges::count(token, 'x') == 1 &&
           token.find_first_not_of("0123456789.x*%-") == std::string_view::npos;
}

// The order of the tests matters: a quoted text may hold `=`, and `icon=a.png` must become an
// `icon` word, not a picture. The token must not be empty, which `parseWords` ensures.
Word classify(std::string_view token) {
    if (token.front() == '\'') return {"text", unquote(token)};
    if (token.front() == '#' || token.front() == '@') return {{token.front()}, std::string(token.substr(1))};
    if (const size_t equals = token.find('='); equals != std::string_view::npos) {
        return {std::string(token.substr(0, equals)), unquote(token.substr(equals + 1))};
    }
    if (token.ends_with(".png") || token.ends_with(".jpg")) return {"picture", std::string(token)};
    if (isSize(token)) return {"size", std::string(token)};
    return {std::string(token), ""};
}

}  // namespace

std::vector<Word> parseWords(std::string_view text) {
    std::vector<Word> words;
    size_t start = text.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        size_t end = std::min(text.find_first_of(" '", start), text.size());
        // A quote may open inside a word, so `title='Hi there'` stays in one piece.
        if (end < text.size() && text[end] == '\'') end = closingQuote(text, end) + 1;
        words.push_back(classify(text.substr(start, end - start)));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

Phrase parsePhrase(std::string_view text) {
    const std::string_view head = text.substr(0, text.find(' '));
    Phrase phrase{std::string(head), {}, parseWords(text.substr(head.size()))};
    if (!head.ends_with(".json")) {
        const auto parts = split(head, '.');
        // `split` returns at least one part, so this holds even for an empty head.
        phrase.kind = parts.front();
        phrase.styles.assign(parts.begin() + 1, parts.end());
    }
    return phrase;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        // Turns npos into the size, as npos + 1 would be 0 and start over. An empty last part is
        // kept: `a,` gives two.
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

double parseNumber(std::string_view text) {
    constexpr double LIMIT = 1e9;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in `8px`, is refused. The negated comparison also catches NaN, and the
    // limit lets `expandCopies` cast to int without overflow.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) <= LIMIT)) {
        throw Error("\"" + std::string(text) + "\" is not a number");
    }
    return number;
}

}  // namespace pf::layout
