// The route of the full-screen loading screen.
#pragma once

#include "model/core/route.h"

namespace gm {

enum class LOADINGTYPE {
    MAP = 1,  ///< follows the scene's `preloadPercent`
    BATTLE,   ///< follows the battle's preloading
    FAKE,     ///< runs on its own clock
};

struct LoadingArgs {
    LOADINGTYPE kind = LOADINGTYPE::BATTLE;
    int mapId = 0;
};

inline constexpr Route<LoadingArgs> LOADING_VIEW{"LoadingView"};

}  // namespace gm
