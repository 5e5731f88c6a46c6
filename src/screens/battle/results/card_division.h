// The server sends a stage's card reward summed up. This finds the cards that add up to it.
#pragma once

#include "model/dungeons/records.h"

namespace gm {

struct CardDivision {
    Dungeons::Items won;    ///< for the cards that the player flips
    Dungeons::Items shown;  ///< for the others
};

inline constexpr int CARD_COUNT = 5;

/// `display` is what the stage's cards can show. When no choice of `stars` entries adds up, its first ones are won.
CardDivision divideItems(const Dungeons::Items& items, int stars, const Dungeons::Items& display);

}  // namespace gm
