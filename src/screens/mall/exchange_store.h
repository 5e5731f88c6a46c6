// What the exchange stores share: a balance header over a list of rows of two goods, and the number picker that asks
// how many to exchange. Each store says how many goods it has and how one slot shows.
#pragma once

#include <functional>

#include "screens/mall/exchange_row.h"
#include "screens/mall/store_tab.h"
#include "ui/lists/row_list.h"

namespace gm::Common {
class NumberPicker;
}
namespace tables {
struct Condition;
}

namespace gm::Mall {

class ExchangeStoreView : public StoreTab {
public:
    using StoreTab::StoreTab;

    /// The list of the store's goods; null until the store has built it.
    Common::RowList<ExchangeRow>* listView() const { return _listView.get(); }

protected:
    struct Picker {
        int templateId = 0;
        int itemsPerExchange = 1;  ///< shown on the goods' icon when above 1
        int max = 1;
        std::function<std::string(int count)> line;  ///< the information line for a count
        std::function<void(int count)> ok;
        pf::Node* parent = nullptr;  ///< null: the popup layer
    };

    /// Builds the goods list in the layout's empty panel at `path`.
    void initializeListView(std::string_view path, std::string_view rowLayout);
    /// Fills the rows on screen again, after a balance or a condition has changed.
    void resetListView();
    void finalize() override;

    virtual int goodsCount() const = 0;
    /// Shows the goods at `position` (from 1) in a slot that `clear` has just emptied.
    virtual void fillSlot(ExchangeSlot& slot, int position) = 0;

    static std::shared_ptr<Common::NumberPicker> showPicker(const Picker& picker);

private:
    std::shared_ptr<Common::RowList<ExchangeRow>> _listView;
};

/// The kinds of the goods' conditions that the stores read.
enum ConditionKind { PLAYER_LEVEL = 1, CHAPTER_PASSED = 5, GARDEN_LEVEL = 6, COPY_CLEARED = 7 };

/// Shows each unmet condition of the kinds 1 and `secondKind` (5 or 7) in the slot's condition labels, and answers
/// whether all of those are met. Other kinds are left to the caller.
bool showConditions(ExchangeSlot& slot, const std::vector<tables::Condition>& conditions, ConditionKind secondKind);

/// The template name of an item, for goods and their currencies.
std::string goodsName(int templateId);
/// Whether the item's template name holds `part`, byte for byte: no character of it has a special meaning.
bool nameHolds(int templateId, const std::string& part);

}  // namespace gm::Mall
