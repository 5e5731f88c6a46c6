// The state events of the shops: the crystal store, the GM grant panel and the exchange stores. A 14041 answer comes
// from the character command as `CHARACTER_EVENT.COMMAND_BUY_RESULT`, so that purchases begun outside the shop reach
// an open store too.
#pragma once

#include "framework/events/event.h"

namespace p14 {
class sc_14040;
}  // namespace p14

namespace gm {

namespace Mall {

/// A purchase of `buyNum` pieces of one store row.
struct MallPurchase {
    int mallItemID = 0;
    int buyNum = 0;
};

/// An exchange in the altar or the friendship store: the goods and the price of one.
struct ShopSale {
    int templateId = 0;
    int price = 0;
};

/// An exchange in the apple store: `num` items for one exchange, paid in the currency `costId`.
struct AppleSale {
    int templateId = 0;
    int price = 0;
    int num = 1;
    int costId = 0;
};

/// A GM grant of `num` pieces of an item template.
struct GmGrant {
    int template_id = 0;
    int num = 0;
};

}  // namespace Mall

struct MallEvents : fw::EventTable {
    constexpr MallEvents() : EventTable("MALL_EVENT") {}

    Key<> VIEW_INIT{this, "VIEW_INIT"};
    Key<Mall::MallPurchase> VIEW_BUY{this, "VIEW_BUY"};
    Key<int> ITEM_VIEW_WILL_BUY{this, "ITEM_VIEW_WILL_BUY"};  ///< the row's `mall_item_id`
    Key<p14::sc_14040> COMMAND_RETRIEVE_ITEM_LIST{this, "COMMAND_RETRIEVE_ITEM_LIST"};
    Key<Mall::GmGrant> VIEW_GM_BUY{this, "VIEW_GM_BUY"};
    Key<Mall::ShopSale> FRIENDSHIP_SHOP_BUY{this, "FRIENDSHIP_SHOP_BUY"};
    Key<Mall::AppleSale> APPLE_SHOP_BUY{this, "APPLE_SHOP_BUY"};
    Key<> CLOSE_UNIVERSAL_SHOP_PANEL{this, "CLOSE_UNIVERSAL_SHOP_PANEL"};
};

inline const MallEvents MALL_EVENT;

}  // namespace gm
