#include "model/pack/pack_vo.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace gm::Pack {

void ItemShelf::add(const ItemPtr& item) {
    if (!items.insert_or_assign(item->id, item).second) return;
    keys.push_back(item->id);
    _ranks.push_back(item->bagSortId());
}

void ItemShelf::remove(Id64 id) {
    const auto found = items.find(id);
    if (found == items.end()) return;
    items.erase(found);
    const auto place = static_cast<std::size_t>(std::ranges::find(keys, id) - keys.begin());
    keys.erase(keys.begin() + place);
    _ranks.erase(_ranks.begin() + place);
    if (place < _sorted) --_sorted;
}

void ItemShelf::sort() {
    if (_sorted == keys.size()) return;
    // The ids before `_sorted` are in order, so those that came since are sorted by themselves and merged in behind
    // the equal ones that were there: the same order as a stable sort of the whole, at the cost of one pass.
    std::vector<std::pair<int, Id64>> ranked;
    ranked.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) ranked.emplace_back(_ranks[i], keys[i]);
    const auto byRank = [](const auto& a, const auto& b) { return a.first > b.first; };
    const auto added = ranked.begin() + static_cast<std::ptrdiff_t>(_sorted);
    std::stable_sort(added, ranked.end(), byRank);
    std::inplace_merge(ranked.begin(), added, ranked.end(), byRank);
    for (size_t i = 0; i < keys.size(); ++i) std::tie(_ranks[i], keys[i]) = ranked[i];
    _sorted = keys.size();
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
