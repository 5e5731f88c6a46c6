/*
 * Opens the shop views, with the universal shop on its default store or on a store type passed as
 * the argument. Where an entry goes on to tap, it first steps a second so that the panel is ready
 * for the tap.
 */
#include "gallery/entry.h"
#include "model/core/constants.h"
#include "model/mall/mall_routes.h"

namespace gm {

GALLERY(UNIVERSAL_SHOP_PANEL) {
    UNIVERSAL_SHOP_PANEL.open();
}

GALLERY(UNIVERSAL_SHOP_PANEL, "picker") {
    UNIVERSAL_SHOP_PANEL.open();
    step(1);
    tap("item_2/canBuyPanel/button_get");
    closes = false;
}

GALLERY(UNIVERSAL_SHOP_PANEL, "search") {
    UNIVERSAL_SHOP_PANEL.open();
    step(1);
    // The tap on the input comes before the typing, as pilot::type is told no field and relies on
    // the focus.
    tap("input");
    pilot::type("金币");
    tap("搜索");
}

GALLERY(UNIVERSAL_SHOP_PANEL, "campaign") {
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::CAMPAIGN});
}

GALLERY(UNIVERSAL_SHOP_PANEL, "altar") {
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::ALTAR});
}

GALLERY(UNIVERSAL_SHOP_PANEL, "burn") {
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::BURN});
}

GALLERY(UNIVERSAL_SHOP_PANEL, "burn_picker") {
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::BURN});
    step(1);
    tap("item_1/canBuyPanel/button_get");
    closes = false;
}

GALLERY(UNIVERSAL_SHOP_PANEL, "apple") {
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::APPLE});
}

GALLERY(UNIVERSAL_SHOP_PANEL, "friendship") {
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::FRIENDSHIP});
}

GALLERY(UNIVERSAL_SHOP_PANEL, "guild") {
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::GROUP});
}

GALLERY(MYSTICAL_SHOP_PANEL) {
    MYSTICAL_SHOP_PANEL.open();
}

GALLERY(MALL_GM_VIEW) {
    MALL_GM_VIEW.open();
}

}  // namespace gm
