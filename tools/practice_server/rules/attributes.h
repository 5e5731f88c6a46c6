// A fighter's attributes and power, from the growth tables.
#pragma once

#include "practice_server/core/player.h"

namespace practice {

/// From level, star, quality and training alone.
Attributes baseAttributes(const Player& player, const Hero& fighter);
/// With whatever features add through the `addBonuses` hook. Equipment counts in power alone, by its cards.
Attributes attributesOf(Player& player, const Hero& fighter);

/// As the client weighs it: the attributes, and the skills against them.
int basePower(Player& player, const Hero& fighter);
/// The base power and each worn piece's power as its card shows it.
int powerOf(Player& player, const Hero& fighter);
/// The sum over the default line-up.
int teamPower(Player& player);

}  // namespace practice
