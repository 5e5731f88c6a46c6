#include "model/pack/pack_vo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gm::Pack {

void ItemShelf::add(const ItemPtr& item) {
    if (!items.insert_or_assign(item->id, item).second) return;
    keys.push_back(item->id);
    inOrder = false;
}

void ItemShelf::remove(Id64 id) {
    if (items.erase(id) > 0) std::erase(keys, id);
}

void ItemShelf::sort() {
    if (std::exchange(inOrder, true)) return;
    // Each item's rank is read once, not at every comparison.
    std::vector<std::pair<int, Id64>> ranked;
    ranked.reserve(keys.size());
    for (const Id64 id : keys) ranked.emplace_back(items.at(id)->bagSortId(), id);
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<int, Id64>::first);
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = ranked[i].second;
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
