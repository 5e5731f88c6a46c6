// The bag's records: its items by category in display order, and the counts of its cells.
#pragma once

#include "model/pack/item_vo.h"

namespace gm::Pack {

inline constexpr int TOTAL_PACK_GRID = 120;

/// Items by id, with their ids in display order once sorted: an added id waits at the end until then.
struct ItemShelf {
    ItemMap items{};
    std::vector<Id64> keys{};

    void add(const ItemPtr& item);
    void remove(Id64 id);
    /// Stable, and only when an id was added since the last time.
    void sort();
    /// The items in the order of `keys`.
    ItemList list() const;

private:
    /// The sort keys of `keys`, place by place.
    std::vector<int> _ranks{};
    /// The ids before this place are in display order; those after it were added since.
    std::size_t _sorted = 0;
};

struct PackVO {
    ItemShelf all{};
    /// The five kinds of CATEGORY; an item of any other is only in `all`.
    std::map<int, ItemShelf> byCategory{{CATEGORY::EQUIPMENT, {}},
                                        {CATEGORY::GEM, {}},
                                        {CATEGORY::PROP, {}},
                                        {CATEGORY::MOON_STONE, {}},
                                        {CATEGORY::AOYI_STONE, {}}};
    std::vector<Id64> saleItem{};  ///< chosen for a batch sale, in the order chosen
};

/// A cell of the bag: open, openable for free now, opening at the next needed level, or for crystals only.
enum class GridState { GRID_STATE_OPEN = 1, GRID_STATE_ACTIVIVE, GRID_STATE_COUNTDOWN, GRID_STATE_LOCKED };

struct GridVO {
    int gridTotal = TOTAL_PACK_GRID;
    int openGridNum = 0;
    int activeGridNum = 0;     ///< cells that the player's level opens now, free
    int countDownGridNum = 0;  ///< 0 or 1: the cell that opens at `nextNeedLevel`
    int lockedGridNum = 0;
    int nextNeedLevel = 0;
    int ybOpenNum = 0;       ///< cells bought so far
    int openGridOrigin = 0;  ///< the open count before the latest update

    /// Cells count from 1.
    GridState stateOf(int cell) const;
};

}  // namespace gm::Pack
