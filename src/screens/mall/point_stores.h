// The altar and the friendship stores: goods of the exchange table bought with luck or kindness points, which the
// player record holds. Both hear the same exchange event; only one store is open at a time.
#pragma once

#include <vector>

#include "screens/mall/exchange_store.h"

namespace tables {
struct Shop;
}

namespace gm {
class CharacterVO;
}

namespace gm::Mall {

struct ShopSale;

class PointStoreView : public ExchangeStoreView {
public:
    using GoodsList = std::vector<const tables::Shop*>;

protected:
    struct Config {
        const char* name;
        int type;  ///< of the exchange request
        const char* layout;
        const char* rowLayout;
        const char* balancePath;
        int CharacterVO::*balance;
        const char* shortage;
        const char* unit;  ///< in the confirmation line, after the total
    };

    PointStoreView(Config config, pf::WidgetPtr holder, GoodsList goods);
    void initialize() override;
    int goodsCount() const override { return static_cast<int>(_goods.size()); }
    void fillSlot(ExchangeSlot& slot, int position) override;
    /// Whether the goods may be exchanged; shows what is missing when not.
    virtual bool meetsConditions(ExchangeSlot&, const tables::Shop&) { return true; }

    int balance() const;

private:
    void updateContributeValue();
    void onSellItem(const ShopSale& sale);

    Config _config;
    GoodsList _goods;
};

class AltarStoreView : public PointStoreView {
public:
    static constexpr const char* NAME = "AltarStoreView";

    AltarStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList);
    void initialize() override;
    static GoodsList searchItem(const std::string& name);
};

class FriendShipStoreView : public PointStoreView {
public:
    static constexpr const char* NAME = "FriendShipStoreView";

    FriendShipStoreView(pf::WidgetPtr holder, std::optional<GoodsList> itemList);
    void initialize() override;
    static GoodsList searchItem(const std::string& name);

private:
    bool meetsConditions(ExchangeSlot& slot, const tables::Shop& goods) override;
};

/// The goods of the exchange table of one store (1 friendship, 2 altar, 3 apple), in table order.
PointStoreView::GoodsList shopGoods(int type);
/// Those whose template name holds `name`.
PointStoreView::GoodsList withName(PointStoreView::GoodsList goods, const std::string& name);

}  // namespace gm::Mall
