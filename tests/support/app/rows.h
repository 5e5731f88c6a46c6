// Taps inside the row of a list that shows a given text, as a player picks a row by what it says.
#pragma once

#include <string_view>

#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/base/error.h"

namespace test {

/// Taps `button`, a path below the row, in the row that shows `words`; throws when no shown row holds both.
inline void tapInRowOf(std::string_view words, std::string_view button) {
    const pf::NodePtr label = pilot::findOnScreen(words);
    const pf::Node* row = label.get();
    while (row && !row->findChild(button)) row = row->parent();
    if (!row) throw pf::Error("no row shows " + std::string(words) + " beside " + std::string(button));
    pilot::tap(*row->findChild(button));
}

}  // namespace test
