// The apple store: goods of the exchange table bought with the apples of the garden. Some wait for a garden level or
// a cleared expedition region; gold comes in a quantity that grows with the garden.
#pragma once

#include "screens/mall/point_stores.h"

namespace gm::Mall {

struct AppleSale;

class AppleStoreView : public ExchangeStoreView {
public:
    static constexpr const char* NAME = "AppleStoreView";
    using GoodsList = PointStoreView::GoodsList;

    AppleStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList);
    void initialize() override;
    static GoodsList searchItem(const std::string& name);

    /// Items for one exchange of those goods: gold grows with the garden level.
    static int itemsPerExchange(const tables::Shop& goods);

private:
    int goodsCount() const override { return static_cast<int>(_goods.size()); }
    void fillSlot(ExchangeSlot& slot, int position) override;
    void updateCountValue();
    void onSellItem(const AppleSale& sale);

    GoodsList _goods;
};

}  // namespace gm::Mall
