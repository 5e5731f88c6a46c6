// Who goes with a player into the dungeons that need a team. The feature that forms teams keeps it.
#pragma once

#include <vector>

#include "practice_server/core/player.h"

namespace practice {

/// `player.state<Party>()` of every member. Empty without a team.
struct Party {
    std::vector<Player*> present;  ///< the leader first
};

}  // namespace practice
