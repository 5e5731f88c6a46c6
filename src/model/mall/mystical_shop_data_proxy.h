// What the mystical merchant's shop keeps between its openings: the refreshes that the player has paid for, on which
// the next refresh's price rises.
#pragma once

#include "framework/data_proxy.h"

namespace gm::Mall {

class MysticalShopDataProxy : public fw::DataProxy {
public:
    MysticalShopDataProxy() : DataProxy("Mall.MysticalShopDataProxy") {}

    /// As the last answer said; 0 before any.
    int refreshTimes = 0;

    /// Bound crystals for the next paid refresh: 50, then 70, then 100; a count the server should not send costs 100.
    int getRefreshCost() const { return refreshTimes == 0 ? 50 : refreshTimes == 1 ? 70 : 100; }
};

}  // namespace gm::Mall
