// The screens of the soul temple.
#pragma once

#include <functional>

#include "model/core/route.h"

namespace gm {

struct SoulTempleNextArgs {
    enum VIEW_TYPE { ADJUST = 1, NEXT = 2 };

    VIEW_TYPE viewType = NEXT;
};

struct SoulTempleSweepingArgs {
    std::function<void()> onClose{};
};

inline constexpr Route<> SOUL_TEMPLE_VIEW{"SoulTempleView"};
inline constexpr Route<SoulTempleNextArgs> SOUL_TEMPLE_NEXT_VIEW{"SoulTempleNextView"};
/// A name of its own, not the campaign's sweeping view's: a route names one screen, and the campaign's takes other
/// arguments. No campaign sweep can run while the tower sweeps, so neither needs to replace the other.
inline constexpr Route<SoulTempleSweepingArgs> SOUL_TEMPLE_SWEEPING_VIEW{"SoulTempleSweepingView"};

}  // namespace gm
