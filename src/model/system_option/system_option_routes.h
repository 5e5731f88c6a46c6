// The settings screen and the game encyclopedia.
#pragma once

#include "model/core/route.h"

namespace gm {

// Tab numbers start at 1, and the sound tab is the default.
struct SystemOptionArgs {
    static constexpr int SOUND = 1;
    static constexpr int LOG = 2;
    static constexpr int NOTICE = 3;

    int tabIndex = SOUND;

    // A 2 in the option opens the change log; without a number there the sound tab opens.
    static SystemOptionArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(SOUND)}; }
};
inline constexpr Route<SystemOptionArgs> SYSTEM_OPTION_VIEW{"SystemOption.SystemOptionView"};
inline constexpr Route<> GAME_HELPER_PANEL{"GameHelperPanel"};

}  // namespace gm
