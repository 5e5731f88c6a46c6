// The state events of the shops: the crystal store, the GM grant panel, the exchange stores and the mystical shop. A
// 14041 answer is sent by the character command, so that purchases begun outside the shop reach an open store too:
// `COMMAND_BUY_RESULT` is that command's key, named here in the shop's order.
#pragma once

#include "framework/events/event.h"
#include "model/core/character_events.h"

namespace p14 {
class sc_14040;
class sc_14041;
}  // namespace p14
namespace p36 {
class sc_36200;
class sc_36201;
class sc_36202;
}  // namespace p36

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
    const Key<p14::sc_14041>& COMMAND_BUY_RESULT = CHARACTER_EVENT.COMMAND_BUY_RESULT;
    Key<Mall::GmGrant> VIEW_GM_BUY{this, "VIEW_GM_BUY"};
    Key<Mall::ShopSale> FRIENDSHIP_SHOP_BUY{this, "FRIENDSHIP_SHOP_BUY"};
    Key<Mall::AppleSale> APPLE_SHOP_BUY{this, "APPLE_SHOP_BUY"};
    Key<> CLOSE_UNIVERSAL_SHOP_PANEL{this, "CLOSE_UNIVERSAL_SHOP_PANEL"};
    Key<> MYSTICAL_VIEW_INIT{this, "MYSTICAL_VIEW_INIT"};
    Key<int> MYSTICAL_VIEW_REFRESH{this, "MYSTICAL_VIEW_REFRESH"};  ///< 0 paid, 1 when every offer is sold
    Key<int> MYSTICAL_ITEM_BUY{this, "MYSTICAL_ITEM_BUY"};          ///< the offer's `bt_item_id`
    Key<p36::sc_36200> MYSTICAL_VIEW_INIT_RESULTE{this, "MYSTICAL_VIEW_INIT_RESULTE"};
    Key<p36::sc_36201> MYSTICAL_VIEW_REFRESH_RESULTE{this, "MYSTICAL_VIEW_REFRESH_RESULTE"};
    Key<p36::sc_36202> MYSTICAL_ITEM_BUY_RESULTE{this, "MYSTICAL_ITEM_BUY_RESULTE"};
};

inline const MallEvents MALL_EVENT;

}  // namespace gm
