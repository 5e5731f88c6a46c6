// The lines of the dark abyss's text file, by name, and the smallest team that may enter.
#pragma once

#include "model/core/texts.h"

namespace gm::HeroRoad {

inline constexpr int SMALLEST_TEAM = 3;

enum class AbyssText {
    RULES = 1,
    LEAVE = 2,
    NO_TEAM = 3,
    NOT_LEADER = 4,
    TOO_FEW_MEMBERS = 5,
    TOO_WEAK = 6,
    NO_ELITE_TRIES = 7,
    HAS_MIRROR = 8,
    LEADER_ONLY = 9,
    UNFREEZE = 11,
};

inline constexpr Util::TextFile<AbyssText> textOf{"txtheroroad"};

}  // namespace gm::HeroRoad
