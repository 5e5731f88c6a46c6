// What the equipment that a fighter wears adds to his power: each piece's power as its card shows it.
#pragma once

#include "practice_server/core/player.h"

namespace tables {
struct EquipTemplate;
}

namespace practice {

/// The row of the piece's quality, or else the template's first; null for what is no equipment.
const tables::EquipTemplate* equipRowOf(World& world, const Item& item);

/// The pieces and fashions that the fighter has on.
std::vector<const Item*> wornBy(const Player& player, const Hero& fighter);

/// The sum of the pieces' powers, each whole as its card shows it: its attributes at its strengthening, and its gems.
int wornPower(const Player& player, const Hero& fighter);
int powerOfPiece(World& world, const Item& item);

}  // namespace practice
