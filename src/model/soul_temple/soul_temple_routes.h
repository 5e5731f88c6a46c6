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
inline constexpr Route<SoulTempleSweepingArgs> SOUL_TEMPLE_SWEEPING_VIEW{"SoulTempleSweepingView"};

}  // namespace gm
