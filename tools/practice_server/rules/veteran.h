// Makes a role look as if it had been played for weeks. Everything is picked from the tables.
#pragma once

#include "practice_server/core/player.h"

namespace practice {

/// Sets the level, with a fitting star and quality, and fills the line-up. Each `variety` picks other heroes.
void raiseTeam(Player& player, int level, int variety);

/// Adds spare heroes, a full purse, a varied bag and the campaign's earlier chapters.
void furnishVeteran(Player& player);

}  // namespace practice
