// The guards that features ask before they send a request that costs gold, and the way to the recharge screen.
#pragma once

#include <cstdint>
#include <optional>

namespace fw {
class View;
}

namespace gm::Charge {
inline constexpr bool IS_CHARGE_OPEN = true;
}

namespace gm::Util {

/// Whether bound and trade gold together cover the need. If not, `offerPack` offers the bound-gold pack.
bool useGold(std::optional<std::int64_t> need, bool offerPack = false);
/// Whether trade gold covers the need. If not, `offerPack` offers the trade-gold pack.
bool useTradeGold(std::optional<std::int64_t> need, bool offerPack = false);

/// Opens the recharge screen, in place of `viewToClose` if one is given.
void addCharge(fw::View* viewToClose = nullptr);
/// Vitality is no part of the game; this only says so.
void addVitality();

/// Blocks input until `prompts().closeBusy()`, and says that the network is unstable if that does not come.
void showNetWaitingView();

}  // namespace gm::Util
