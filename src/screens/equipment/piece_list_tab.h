// What the wear and fashion tabs share: a list of pieces where the tab's "SizeListView" stands, a row an entry, and
// the answer to putting one on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/equipment/forge_tab.h"
#include "ui/lists/row_list.h"

namespace gm::Equipment {

/// Floats the text of the put-on answer's code; `piece` ("装备" or "时装") is what the marriage refusals name.
void floatPutOnResult(int code, std::string_view piece);

/// A `Row` has the piece's cell `cell`, emptied before each fill, and the `index` of its entry.
template <class Entry, class Row>
class PieceListTab : public ForgeTab {
public:
    const std::vector<Entry>& itemList() const { return _items; }
    void finalize() override {
        _list->finalize();
        ForgeTab::finalize();
    }

protected:
    /// Builds the list, as wide as "SizeListView" and 25 points lower; `setUp` binds each row once.
    void addList(std::string layout, std::function<void(Row&)> setUp) {
        const auto holder = _ui->child<pf::Widget>("SizeListView");
        holder->setSize({holder->size().width, holder->size().height - 25});
        _list = Common::RowList<Row>::addTo(*holder, {
                                                         .layout = std::move(layout),
                                                         .count = [this] { return static_cast<int>(_items.size()); },
                                                         .fill = [this](Row& row, int index) { fillRow(row, index); },
                                                         .setUp = std::move(setUp),
                                                     });
    }

    /// A list of as many entries as before shows them in the rows it has.
    void showEntries(std::vector<Entry> entries) {
        const bool sameCount = entries.size() == _items.size();
        _items = std::move(entries);
        // Before its first rows the list keeps the request for then.
        sameCount ? _list->refresh() : _list->reload();
    }

    const Entry* entryOf(const Row& row) const {
        return row.index >= 1 && row.index <= static_cast<int>(_items.size()) ? &_items[row.index - 1] : nullptr;
    }

    virtual void fill(Row& row, const Entry& entry) = 0;

    std::vector<Entry> _items;
    std::shared_ptr<Common::RowList<Row>> _list;

private:
    void fillRow(Row& row, int index) {
        row.index = index;
        row.cell->removeAllChildren();
        if (const Entry* entry = entryOf(row)) fill(row, *entry);
    }
};

}  // namespace gm::Equipment
