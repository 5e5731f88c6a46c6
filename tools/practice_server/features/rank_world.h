// Who stands where by level and by power in this world: the rank lists and the opening contest read one standing.
#pragma once

#include <string>
#include <vector>

#include "practice_server/core/world.h"

namespace practice::ranks {

struct Standing {
    Id64 id;
    std::string name;
    std::string guildName;
    int power = 0;
    int level = 0;
    int vipLevel = 0;
};

/// Every role played on this server (the residents among them) and the guilds' made-up members, strongest or highest
/// first; those of one figure in the order they came into the world.
std::vector<Standing> standings(World& world, bool byPower);

}  // namespace practice::ranks
