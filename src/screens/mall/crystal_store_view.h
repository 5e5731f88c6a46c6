// The crystal store, the shop panel's first tab: the rows of the store table that the player may buy now, merged with
// the server's limits, bought through the number picker.
#pragma once

#include <optional>

#include "screens/mall/crystal_store_rules.h"
#include "screens/mall/store_tab.h"
#include "ui/lists/row_list.h"

namespace p14 {
class sc_14040;
class sc_14041;
}  // namespace p14

namespace gm::Mall {

class CrystalStoreItem;

class CrystalStoreView : public StoreTab {
public:
    static constexpr const char* NAME = "CrystalStoreView";
    using GoodsList = MallRows;

    /// Without rows the store asks the server and shows its full list; with rows (a search's) exactly those.
    CrystalStoreView(pf::WidgetPtr holder, std::optional<MallRows> itemList);
    ~CrystalStoreView() override;
    void initialize() override;

    static MallRows searchItem(const std::string& name) { return Mall::searchItem(name); }
    /// The buy button of the first offer of that item template on the list, for the guide.
    pf::WidgetPtr getTargetItemByIndex(std::optional<int> templateId) override;

    /// Asks (for fashions, after a marriage warning) how many, and sends the purchase. Needs no store.
    static void buyFashion(int maxCount, const tables::MallItems& row, std::optional<Discount> discount = {});
    static void showNumberPicker(int maxCount, const tables::MallItems& row, std::optional<Discount> discount = {});
    static void onPickedNumber(int count, const tables::MallItems& row);

private:
    void finalize() override;
    void setRows(MallRows rows);
    void onRetrieveItemList(const p14::sc_14040& answer);
    void onCommandBuyResult(const p14::sc_14041& answer);
    void onItemViewWillBuy(int mallItemId);
    const p14::mall_info* entryOf(const tables::MallItems* row) const;
    const tables::MallItems* rowAt(int position) const;

    std::optional<MallRows> _itemList;
    MallRows _rows;  ///< those of the store's category, in table order
    MallEntries _mallItemExtraInfoList;
    bool _isInit = false;
    std::shared_ptr<Common::RowList<CrystalStoreItem>> _list;
};

}  // namespace gm::Mall
