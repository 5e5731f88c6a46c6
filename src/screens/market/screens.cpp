// Fills the route of the market.
#include "model/core/screen_registry.h"
#include "model/market/market_routes.h"
#include "screens/market/market_view.h"

namespace gm {

void registerMarketScreens() {
    screens().add<Market::MarketView>(MARKET_VIEW);
}

}  // namespace gm
