// The market screen. No control of the game opens it yet; its view name does.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> MARKET_VIEW{"Market.MarketView"};

}  // namespace gm
