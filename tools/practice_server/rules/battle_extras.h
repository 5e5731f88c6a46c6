// The merchant and the slot machine that a battle can end with. Both suit `Battle::extra`, and answer true.
#pragma once

#include "practice_server/core/player.h"

namespace practice {

bool sendMerchant(Player& player);
bool sendSlotMachine(Player& player);

}  // namespace practice
