// What the arena tells other features of a player: his cups, which his card and the opening contest show as well.
#pragma once

#include "practice_server/core/world.h"

namespace practice::arena {

/// What one who never fought holds at that level.
int cupsAtLevel(int level);
/// The cups he has won and lost, or those of his level for one who never fought.
int cupsOf(Player& player);

}  // namespace practice::arena
