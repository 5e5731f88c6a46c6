// The compound screen.
#pragma once

#include "model/core/route.h"

namespace gm {

// Chooses the tab on which the compound screen opens; without an option 1 it is tab 1.
struct CompoundArgs {
    int tab = 1;

    static CompoundArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(1)}; }
};

inline constexpr Route<CompoundArgs> COMPOUND_VIEW{"Compound.MainView"};

}  // namespace gm
