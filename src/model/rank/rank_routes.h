// The screen of the rank lists.
#pragma once

#include "model/core/route.h"

namespace gm {

struct RankArgs {
    int tabIndex = 1;  ///< among the unlocked tabs

    static RankArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(1)}; }
};
inline constexpr Route<RankArgs> RANK_MAIN_VIEW{"Rank.RankMainView"};

}  // namespace gm
