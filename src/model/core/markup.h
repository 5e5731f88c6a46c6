// Makes words that come from another player or the server literal, before they go into marked-up text.
#pragma once

#include <string>
#include <string_view>

namespace gm {

/// The markup that the writer of a text may use. Links and tags are never allowed.
struct AllowedMarkup {
    bool faces = false;   ///< "#01"
    bool colors = false;  ///< "#G" ... "#n", where they pair up: an unpaired one shows as typed
    bool breaks = false;  ///< "<br>" and line feeds; otherwise a line feed becomes a space
};

/// What a text that another player wrote for others to read, such as a guild's declaration, keeps: its colours and
/// its line breaks. A link or a tag in it shows as typed and opens nothing.
inline constexpr AllowedMarkup PLAYER_TEXT{.colors = true, .breaks = true};

/// A word joiner (U+2060). After '#', '@' or '<' it takes that character's meaning away, in both markups.
inline constexpr std::string_view MARKUP_GUARD = "\xE2\x81\xA0";

/// The words with a guard after every character that could begin markup which is not allowed.
std::string escapeMarkup(std::string_view words, AllowedMarkup allowed = {});

/// Takes the guards out again. The rich-text field does this to each piece of text, after it has found the markup.
std::string unescapeMarkup(std::string_view text);

}  // namespace gm
