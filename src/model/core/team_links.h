// What the dungeons ask about the player's team. The team's proxy fills the entries in its `initialize`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/runtime.h"

namespace gm {

/// How another member of the team looks on a scene.
struct Companion {
    std::string name;
    std::string modelId;
};

struct TeamLinks {
    std::function<bool()> hasTeam = [] { return false; };
    /// False without a team.
    std::function<bool()> isLeader = [] { return false; };
    /// Members and mirrors, less those on temporary leave; 0 without a team.
    std::function<int()> presentCount = [] { return 0; };
    /// Those present, other than the player.
    std::function<std::vector<Companion>()> companions = [] { return std::vector<Companion>(); };
};

inline TeamLinks& teamLinks() {
    return fw::Runtime::current().get<TeamLinks>();
}

}  // namespace gm
