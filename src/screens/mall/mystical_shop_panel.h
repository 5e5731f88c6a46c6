// The mystical merchant's shop: the offers that the server picked, each with its discount, a paid refresh whose price
// rises, and a countdown to the end of the merchant's visit, when the panel closes.
#pragma once

#include <vector>

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "ui/lists/row_list.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace p36 {
class bm_item;
class sc_36200;
class sc_36201;
class sc_36202;
}  // namespace p36

namespace gm::Mall {

class MysticalShopItem;

class MysticalShopPanel : public fw::View {
public:
    MysticalShopPanel();
    ~MysticalShopPanel() override;
    void initialize() override;

    void updateMoney();
    /// Counts down to `endTime`, in server seconds; at 0 the panel closes.
    void updateLeftTime(std::int64_t endTime);
    /// Shows these offers from the first row.
    void updateItemInfo(const google::protobuf::RepeatedPtrField<p36::bm_item>& items);

private:
    void finalize() override;
    void onViewInit(const p36::sc_36200& answer);
    void onViewRefresh(const p36::sc_36201& answer);
    void onItemBuy(const p36::sc_36202& answer);
    void onRefresh();
    void onTick();

    std::vector<p36::bm_item> _shopCfgData;
    std::shared_ptr<Common::RowList<MysticalShopItem>> _list;
    std::int64_t _leftTime = 0;
    fw::Timer _countdown;
};

}  // namespace gm::Mall
