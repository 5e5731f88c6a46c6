// The screen of the level race.
#pragma once

#include <memory>

#include "model/core/route.h"

namespace p36 {
class sc_36400;
}

namespace gm {

namespace PK_RESULT {
inline constexpr int RUNNING = 0;
inline constexpr int WON = 1;
inline constexpr int LOST = 2;
inline constexpr int DRAW = 3;
}  // namespace PK_RESULT

struct LevelPkArgs {
    std::shared_ptr<const p36::sc_36400> info{};  ///< without it, the screen asks for the race
};

inline constexpr Route<LevelPkArgs> LEVEL_PK_VIEW{"LevelPKView"};

}  // namespace gm
