// Line breaks for a plain text that fills a few lines of a box: where a wrapped line would end inside a word, it ends
// instead where its last phrase does, if that phrase fills enough of the line.
#pragma once

#include <string>
#include <string_view>

namespace pf {

/// A wrapped line that would end inside a word is cut after its last phrase mark ("，。！？；：、…" and the closing
/// marks that follow one) when the words up to that mark fill at least this share of the line.
inline constexpr double SHORTEST_PHRASE_LINE = 0.4;

/// The text with a line break put in wherever the font's wrapping at that size and width would split a phrase and an
/// earlier phrase mark on the line allows a cut; the text's own breaks and words are kept.
std::string breakBetweenPhrases(std::string_view text, double fontSize, double width);

}  // namespace pf
