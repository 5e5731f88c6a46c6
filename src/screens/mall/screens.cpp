// Fills the routes of the shops.
#include "model/core/screen_registry.h"
#include "platform/widgets/widget.h"
#include "screens/mall/mall_gm_view.h"
#include "screens/mall/mystical_shop_panel.h"
#include "screens/mall/universal_shop_panel.h"

namespace gm {

// Ties each shop route to the view class that it opens; a further shop route handled here needs
// its own line.
void registerMallScreens() {
    screens().add<Mall::UniversalShopPanel>(UNIVERSAL_SHOP_PANEL);
    screens().add<Mall::MysticalShopPanel>(MYSTICAL_SHOP_PANEL);
    screens().add<Mall::MallGMView>(MALL_GM_VIEW);
}

}  // namespace gm
