// Line breaks for a marked-up text of our own: where the rich text's wrapping would end a line inside a word, it ends
// instead after the line's last phrase mark or before its last opening bracket.
#pragma once

#include <string>
#include <string_view>

namespace gm {

/// What becomes of a line that holds no phrase mark to end after past two fifths of it. A clause may break inside, or
/// is kept whole: the line ends after an earlier mark when the clause after it then fits the next line whole, or else
/// one character short where the next would start with a lone character before its first mark ("…四项属 / 性；"),
/// since a clause ends with a word of most often two characters. The chat strips keep their own rule for their
/// entries' ends, and their number of lines.
enum class Clauses { MayBreak, KeptWhole };

/// The markup with a line feed put in wherever a rich text of that width and size would cut a wrapped line inside a
/// word, and a phrase mark (cut after) or an opening bracket (cut before) stands on that line past two fifths of it
/// (`pf::SHORTEST_PHRASE_LINE`); the rich text breaks inside spans too. The words and their markup are kept; a text
/// whose shown characters cannot be matched to its markup is given back as it is.
std::string breakRichTextBetweenPhrases(std::string_view markup, double width, double size,
                                        Clauses clauses = Clauses::MayBreak);

}  // namespace gm
