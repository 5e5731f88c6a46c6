// Masks the listed words in texts that other players will see.
#pragma once

#include <string>
#include <string_view>

namespace gm::Context {

inline constexpr char REPLACECHAR = '*';

struct FilteredText {
    std::string text;
    bool flagged = false;
};

/// Replaces each character of every listed word, in any letter case, by a star.
FilteredText filterSensitiveWords(std::string_view text);
inline FilteredText filterWords(std::string_view text) {
    return filterSensitiveWords(text);
}

/// Also flags, without masking them, the words that no player may have in a name.
FilteredText filterUserNameSensitiveWords(std::string_view name);

}  // namespace gm::Context
