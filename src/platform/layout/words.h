// Splits the string that describes one layout element into its words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pf::layout {

/// Every word in one shape: `#ok` is {"#", "ok"}, `'Hi'` is {"text", "Hi"}, `@tl` is {"@", "tl"}, `a.png` is
/// {"picture", "a.png"}, `20x*` is {"size", "20x*"}, `gap=8` is {"gap", "8"} and a flag has an empty value.
struct Word {
    std::string key;
    std::string value;
};

struct Phrase {
    std::string kind;  ///< A kind of widget, a template's name or a layout's path.
    std::vector<std::string> styles;
    std::vector<Word> words;
};

/// Both throw pf::Error on a quote that is never closed.
std::vector<Word> parseWords(std::string_view text);
Phrase parsePhrase(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);

/// Throws pf::Error unless the whole text is a number of a sensible size.
double parseNumber(std::string_view text);

}  // namespace pf::layout
