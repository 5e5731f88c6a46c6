// The state events of the bag, its cells and the item detail view.
#pragma once

#include <string>
#include <vector>

#include "framework/events/event.h"
#include "protocol/id64.h"

namespace p14 {
class sc_14002;
class sc_14003;
class sc_14004;
}  // namespace p14

namespace gm {

namespace Pack {

/// Some pieces of one stack.
struct ItemPieces {
    Id64 itemId{};
    int itemNumber = 0;
};

struct ItemChoice {
    int templateId = 0;
    Id64 id{};
};

enum class OpenType;

}  // namespace Pack

struct PackEvents : fw::EventTable {
    constexpr PackEvents() : EventTable("PACK_EVENT") {}

    Key<> UPDATE_ITEM{this, "UPDATE_ITEM"};
    Key<bool> TEMP_PACK_NOTE{this, "TEMP_PACK_NOTE"};  ///< whether the bag is full

    // Cells.
    Key<> UPDATE_GRID_INFO{this, "UPDATE_GRID_INFO"};
    Key<int> CLICK_GRID{this, "CLICK_GRID"};                      ///< the cell, from 1
    Key<int> TIME_TO_OPEN_PACK{this, "TIME_TO_OPEN_PACK"};        ///< how many cells
    Key<int> DIAMOND_TO_OPEN_PACK{this, "DIAMOND_TO_OPEN_PACK"};  ///< how many cells
    Key<Pack::OpenType> OPEN_GRID_SUCCESSFUL{this, "OPEN_GRID_SUCCESSFUL"};
    Key<> NO_MONEY{this, "NO_MONEY"};
    Key<std::string> FLOATING_TEXT{this, "FLOATING_TEXT"};

    // Using and selling.
    Key<Pack::ItemPieces> USE_ITEM{this, "USE_ITEM"};
    Key<p14::sc_14004> USE_ITEM_RESULT{this, "USE_ITEM_RESULT"};
    Key<Pack::ItemPieces> SELL_SINGLE{this, "SELL_SINGLE"};
    Key<p14::sc_14003> SELL_SINGLE_RESULT{this, "SELL_SINGLE_RESULT"};
    Key<std::vector<Id64>> SELL_BATCH{this, "SELL_BATCH"};
    Key<p14::sc_14002> SELL_BATCH_RESULT{this, "SELL_BATCH_RESULT"};

    // From the item detail view's buttons.
    Key<Pack::ItemChoice> INFO_USE_ITEM{this, "INFO_USE_ITEM"};
    Key<Id64> INFO_SELL_ITEM{this, "INFO_SELL_ITEM"};
};

inline const PackEvents PACK_EVENT;

}  // namespace gm
