// The screens of the arena.
#pragma once

#include <memory>

#include "model/core/route.h"

namespace p23 {
class sc_23006;
}

namespace gm {

struct ArenaRankArgs {
    int rankScore = 0;  ///< the player's cups
    int tabIndex = 1;
    bool hideReturn = false;  ///< the close button then closes only this view
};

struct DefiantRecordArgs {
    std::shared_ptr<const p23::sc_23006> viewData{};
    bool hideReturn = false;
};

inline constexpr Route<> ARENA_VIEW{"ArenaView"};
inline constexpr Route<DefiantRecordArgs> DEFIANT_RECORD_VIEW{"DefiantRecordView"};
inline constexpr Route<ArenaRankArgs> ARENA_RANK_VIEW{"Arena.RankView"};
/// The first band of the waiting rewards.
inline constexpr Route<> ARENA_GET_REWARD{"Arena.GetReward"};

}  // namespace gm
