// A label of a few lines of words that ends its wrapped lines between phrases rather than inside a word.
#pragma once

namespace pf {
class Label;
}

namespace gm {

/// The label's wrapped lines end after their last phrase mark where the font would cut a word
/// (`pf::breakBetweenPhrases`); a label whose height follows its text grows by the line that this may take.
void breakLinesBetweenPhrases(pf::Label& label, bool breaks = true);

}  // namespace gm
