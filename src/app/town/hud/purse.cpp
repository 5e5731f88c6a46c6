#include "app/town/hud/purse.h"

#include "model/core/character_vo.h"
#include "model/core/spending.h"
#include "model/core/util.h"

namespace gm::Main {
namespace {

/// At most six digits, so that it fits its well.
std::string shortAmount(std::int64_t amount) {
    constexpr std::int64_t WAN = 10'000;
    if (amount >= 100 * WAN * WAN) return std::to_string(amount / (WAN * WAN)) + "亿";
    if (amount >= 100 * WAN) return std::to_string(amount / WAN) + "万";
    return std::to_string(amount);
}

}  // namespace

void Purse::initialize() {
    const CharacterVO& player = Util::getCharacterVO();
    bind(player.gold, &Purse::showAmounts);
    bind(player.rechargingDiamond, &Purse::showAmounts);
    bind(player.boundDiamond, &Purse::showAmounts);
    onTap("recharge", [] { Util::addCharge(); });
}

// The gold is the bound gold alone, as every other screen that shows 金币 binds it (the forge, the mall, the guild's
// work); the trade gold shows where it is spent, on the summons' screen.
void Purse::showAmounts() {
    const CharacterVO& player = Util::getCharacterVO();
    setText("gold/amount", shortAmount(player.gold()));
    setText("crystal/amount", shortAmount(player.rechargingDiamond()));
    setText("bound_crystal/amount", shortAmount(player.boundDiamond()));
}

}  // namespace gm::Main
