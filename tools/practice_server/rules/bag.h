// A player's items one by one, and the bag's cells. To give or take by template, use goods.h.
#pragma once

#include "practice_server/core/player.h"

namespace p14 {
class item_detail_info;
}

namespace practice {

enum ItemCategory : int { EQUIPMENT = 1, GEM = 2, PROP = 3, MOON_STONE = 5, SECRET_ART_STONE = 6 };

constexpr int ALL_CELLS = 120;
constexpr int STARTING_CELLS = 40;

int openCells(const Player& player);
int freeCells(const Player& player);

/// In the bag or worn; null when the player has no such item.
Item* findItem(Player& player, Id64 id);

/// Equipment takes a cell a piece; everything else joins the stack of its template. Answers the last item touched.
Item& addToBag(Player& player, int templateId, int64_t count = 1);
/// Takes from one stack; an item that is used up is destroyed.
void consume(Player& player, Item& item, int count);
/// Takes from the bag's stacks of a template, as far as they go.
void removeFromBag(Player& player, int templateId, int64_t count);

/// Tells the client of an item that was changed in place.
void pushItem(const Player& player, const Item& item);
void writeItem(const Item& item, p14::item_detail_info& wire);

}  // namespace practice
