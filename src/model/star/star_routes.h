// The line-up screen.
#pragma once

#include "model/core/route.h"

namespace gm {

struct StarMainArgs {
    int tabIndex = 1;  ///< 1 the formation, 2 the totems
    bool isSceneOpen = false;
    int style = 0;  ///< the race whose line-up is edited; 0 is the default one

    static StarMainArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(1)}; }
};

inline constexpr Route<StarMainArgs> STAR_MAIN_VIEW{"Star.StarMainView"};

}  // namespace gm
