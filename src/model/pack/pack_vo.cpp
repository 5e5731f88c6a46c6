#include "model/pack/pack_vo.h"

#include <algorithm>

namespace gm::Pack {

void ItemShelf::add(const ItemPtr& item) {
    if (items.insert_or_assign(item->id, item).second) keys.push_back(item->id);
}

void ItemShelf::remove(Id64 id) {
    if (items.erase(id) > 0) std::erase(keys, id);
}

void ItemShelf::sort() {
    std::ranges::stable_sort(keys, std::greater(), [this](Id64 id) { return items.at(id)->bagSortId(); });
}

ItemList ItemShelf::list() const {
    ItemList inOrder;
    for (const Id64 id : keys) inOrder.push_back(items.at(id));
    return inOrder;
}

GridState GridVO::stateOf(int cell) const {
    if (cell <= openGridNum) return GridState::GRID_STATE_OPEN;
    if (cell <= openGridNum + activeGridNum) return GridState::GRID_STATE_ACTIVIVE;
    return cell <= openGridNum + activeGridNum + countDownGridNum ? GridState::GRID_STATE_COUNTDOWN
                                                                  : GridState::GRID_STATE_LOCKED;
}

}  // namespace gm::Pack
