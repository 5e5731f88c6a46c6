// Who goes with a player into the dungeons that need a team. The feature that forms teams keeps it.
#pragma once

#include <vector>

#include "practice_server/core/player.h"

namespace practice {

/// One player of a team: in person, or a friend's hired mirror.
struct PartyMember {
    Player* player = nullptr;
    bool mirror = false;
    bool away = false;  ///< has stepped away for a while
};

/// `player.state<Party>()` of every member. Empty without a team.
struct Party {
    int teamId = 0;
    std::vector<Player*> present;      ///< the leader first; in person and not away
    std::vector<PartyMember> members;  ///< every player of the team, the leader first

    bool isLeader(const Player& player) const { return !present.empty() && present.front() == &player; }
};

}  // namespace practice
