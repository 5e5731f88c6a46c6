// The lines of the guild battle's text file, by name.
#pragma once

#include <string>

#include "model/core/texts.h"

namespace gm::Union {

namespace BATTLE_LINE {
constexpr int GUILD_CONDITION = 1;
constexpr int PLAYER_CONDITION = 2;
constexpr int REWARDS = 3;
constexpr int OPEN_TIME = 4;
constexpr int HOW_TO_PLAY = 18;
constexpr int LEAVE_ASK = 19;
constexpr int BUY_SCORE_ASK = 21;
constexpr int RULES = 24;
constexpr int KING_REWARDS = 25;
}  // namespace BATTLE_LINE

inline constexpr Util::TextFile<> battleLine{"txtunionbattle"};

}  // namespace gm::Union
