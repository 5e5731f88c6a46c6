// A fighter's attributes and power, from the growth tables.
#pragma once

#include "practice_server/core/player.h"

namespace practice {

/// From level, star, quality and training alone.
Attributes baseAttributes(const Player& player, const Hero& fighter);
/// With whatever features add through the `addBonuses` hook.
Attributes attributesOf(Player& player, const Hero& fighter);

int basePower(const Player& player, const Hero& fighter);
int powerOf(Player& player, const Hero& fighter);
/// The sum over the default line-up.
int teamPower(Player& player);

}  // namespace practice
