// Giving and taking by template id, whatever the thing is: currency, experience, item, hero fragment or hero.
#pragma once

#include <vector>

#include "practice_server/core/player.h"

namespace practice {

/// What the player can spend. As in the client, trade gold counts as gold and recharged crystal as bound crystal.
int64_t countOf(const Player& player, int templateId);

/// Never fails, so ask `freeCells` first where a full bag is a refusal. Throws on an id that no table knows.
void give(Player& player, int templateId, int64_t count = 1);
void give(Player& player, const std::vector<Goods>& goods);

/// Takes all of it and answers true, or takes nothing. A negative count is refused.
[[nodiscard]] bool take(Player& player, int templateId, int64_t count = 1);
[[nodiscard]] bool take(Player& player, const std::vector<Goods>& cost);

/// The drop's certain entries, and a random count of each other entry it shows. Nothing for an unknown drop.
std::vector<Goods> rollDrop(World& world, int dropId);
/// Rolls the drop, gives it, and answers what it held.
std::vector<Goods> giveDrop(Player& player, int dropId);

/// Appends to a list of the `AwardItem` of the battle or hero messages.
template <class AwardItems>
void writeAwards(const std::vector<Goods>& goods, AwardItems& awards) {
    for (const Goods& each : goods) {
        auto& award = *awards.Add();
        Id64::fromNumber(each.templateId).writeTo(*award.mutable_item_id());
        award.set_count(static_cast<int>(each.count));
    }
}

}  // namespace practice
