// The screens of the shops.
#pragma once

#include "model/core/constants.h"
#include "model/core/route.h"

namespace gm {

struct ShopArgs {
    int shopType = STORETYPE::CRYSTAL;
    bool isSceneOpen = false;

    static ShopArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(STORETYPE::CRYSTAL)}; }
};
inline constexpr Route<ShopArgs> UNIVERSAL_SHOP_PANEL{"UniversalShopPanel"};
/// The mystical merchant's offers, while he visits.
inline constexpr Route<> MYSTICAL_SHOP_PANEL{"MysticalShopPanel"};
/// The game master's grant of any item; no control of the game opens it, only its view name.
inline constexpr Route<> MALL_GM_VIEW{"Mall.MallGMView"};

}  // namespace gm
