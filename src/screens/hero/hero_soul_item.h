// The rows of the group dismissal list: which heroes may be dismissed, in which order, and what each of the two cells
// of a row shows. The ticks live here, one flag a listed hero.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/core/hero_vo.h"

namespace pf {
class Widget;
}

namespace gm::Common {

/// Held by `shared_ptr`: the cells' touches hold it weakly.
class HeroSoulItem : public std::enable_shared_from_this<HeroSoulItem> {
public:
    static constexpr int CELLS = 2;
    static constexpr const char* LAYOUT = "ui/new_hero_soul_item.json";

    /// Walks the roster again, lowest quality first, and clears every tick. The list's count must stay cheap, so the
    /// panel calls this when it rebuilds, not the list.
    void collect();
    int rowCount() const { return (static_cast<int>(_list.size()) + CELLS - 1) / CELLS; }

    const HeroList& list() const { return _list; }
    bool isSelected(size_t position) const { return _selectList.at(position); }
    void setSelected(size_t position, bool selected) { _selectList.at(position) = selected; }

    /// Fills the two cells of row `index`, from 1, and wires their backgrounds to flip the ticks.
    void setDataToItem(pf::Widget& row, int index);

    /// Run after every tick changed by a touch.
    std::function<void()> selectCallBack;

private:
    void fillCell(pf::Widget& row, int cell, size_t position);

    HeroList _list;
    std::vector<bool> _selectList;
};

/// Whether the hero may be dismissed with others: not on the line-up, under no contract either way, not at work.
bool isDismissable(const HeroVO& hero);

}  // namespace gm::Common
