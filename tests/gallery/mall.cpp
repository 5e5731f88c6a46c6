#include "gallery/entry.h"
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
    tap("input");
    pilot::type("金币");
    tap("搜索");
}

}  // namespace gm
