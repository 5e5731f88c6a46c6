// The hero board's screen.
#pragma once

#include "model/armory/armory_config.h"
#include "model/core/route.h"

namespace gm {

struct ArmoryArgs {
    int openId = ARMORY::ACTIVITY_ID::HERO_CALL;
    std::optional<int> altarStar{};  ///< for the summoning tab

    static ArmoryArgs fromOptions(const ViewOptions& options) {
        return {options.number(1).value_or(ARMORY::ACTIVITY_ID::HERO_CALL), options.number(2)};
    }
};

inline constexpr Route<ArmoryArgs> ARMORY_VIEW{"Armory.ArmoryView"};

}  // namespace gm
