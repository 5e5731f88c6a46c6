// The guild store: the guild table's goods, bought with guild contribution once the guild has the level they ask.
#pragma once

#include <vector>

#include "screens/mall/exchange_store.h"

namespace tables {
struct GuildShop;
}

namespace gm::Mall {

struct ShopSale;

class UnionStoreView : public ExchangeStoreView {
public:
    static constexpr const char* NAME = "UnionStoreView";
    using GoodsList = std::vector<const tables::GuildShop*>;

    UnionStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList);
    void initialize() override;
    static GoodsList searchItem(const std::string& name);

private:
    int goodsCount() const override { return static_cast<int>(_goods.size()); }
    void fillSlot(ExchangeSlot& slot, int position) override;
    void updateContributeValue();
    void onSellItem(const ShopSale& sale);

    GoodsList _goods;
};

}  // namespace gm::Mall
