// Recharges: the month cards' days, and the settling of an order that the channel's payment service has taken.
#include <algorithm>
#include <map>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/goods.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "tables/t_charge_diamond_table.h"
#include "tables/t_vip_gift_table.h"
#include "tables/t_vip_info_table.h"

namespace practice {
namespace {

constexpr int MONTH_CARD = 2;
constexpr int DEMO_CARD = 1;
constexpr int DEMO_CARD_DAYS = 20;

enum VipGiftResult : int { TAKEN = 0, ALREADY_TAKEN = 1, VIP_TOO_LOW = 3, TOO_FEW_CRYSTALS = 4, NO_SUCH_GIFT = 5 };

struct VipGiftsTaken {
    std::vector<int> ids;
};

struct MonthCards {
    // Set at the first access for every account, so the demo card's days are granted once and not
    // refilled after they run out.
    bool seeded = false;
    std::map<int, int> daysLeft;  ///< by card kind
};

// Reach the cards through this function and not through the state directly, or the demo account's
// card may be missing.
MonthCards& cardsOf(Player& player) {
    auto& cards = player.state<MonthCards>();
    if (!std::exchange(cards.seeded, true) && player.account == "demo") cards.daysLeft[DEMO_CARD] = DEMO_CARD_DAYS;
    return cards;
}

p14::sc_14120 monthCards(Player& player, const p14::cs_14120&) {
    p14::sc_14120 answer;
    for (const auto& [kind, days] : cardsOf(player).daysLeft) {
        auto& card = *answer.add_info();
        card.set_type(kind);
        card.set_duration(days);
    }
    return answer;
}

int vipLevelFor(World& world, int recharged) {
    int level = 0;
    for (const auto* row : world.data.all<tables::VipInfo>()) {
        // The highest level reached wins, whatever the order of the rows. With levels 1 at 100 and
        // 2 at 500, a total of 300 gives 1; below the lowest row it is 0.
        if (row->diamond <= recharged) level = std::max(level, row->vip_lv);
    }
    return level;
}

p20::sc_12005 vipStateOf(Player& player) {
    p20::sc_12005 push;
    push.set_viplv(player.vipLevel);
    push.set_acccash(player.recharged);
    for (const int id : player.state<VipGiftsTaken>().ids) push.add_gift(id);
    return push;
}

void pushVip(Player& player) {
    player.send(vipStateOf(player));
}

VipGiftResult takeVipGift(Player& player, const tables::VipGift& gift) {
    auto& taken = player.state<VipGiftsTaken>().ids;
    // Each check returns before anything is paid, and the gift is marked as taken only after
    // payment, so a refused player can try again.
    if (std::ranges::find(taken, gift.id) != taken.end()) return ALREADY_TAKEN;
    if (gift.vip_lv > player.vipLevel) return VIP_TOO_LOW;
    if (!take(player, CRYSTAL, gift.price)) return TOO_FEW_CRYSTALS;
    give(player, gift.item_id);
    taken.push_back(gift.id);
    return TAKEN;
}

/// The answer first, then the VIP push that carries the taken mark.
void vipGift(Player& player, const p20::cs_12006& request) {
    const auto* gift = player.world.data.find(&tables::VipGift::id, request.id());
    p20::sc_12006 answer;
    answer.set_id(request.id());
    // The result goes out as ret for failures as well, and an id without a table row never reaches
    // takeVipGift.
    answer.set_ret(gift ? takeVipGift(player, *gift) : NO_SUCH_GIFT);
    player.send(answer);
    if (answer.ret() == TAKEN) pushVip(player);
}

/// A card pays its daily crystals each new day while it has days left.
void payMonthCards(Player& player) {
    // Bound by reference, so that the day taken off is kept in the player's state.
    for (auto& [kind, days] : cardsOf(player).daysLeft) {
        // A card that has run out stays in the map, so monthCards still lists it with a duration
        // of 0.
        if (days <= 0) continue;
        --days;
        for (const auto* offer : player.world.data.where(&tables::ChargeDiamond::card_type, kind)) {
            give(player, offer->extra.item_id, offer->extra.count);
        }
    }
}

}  // namespace

bool settleRecharge(Player& player, int yuan) {
    const auto* offer = player.world.data.find(&tables::ChargeDiamond::charge, yuan);
    // An amount that matches no offer changes nothing and is reported to the caller as false.
    if (!offer) return false;
    give(player, CRYSTAL, offer->base);
    // A month card's extra is not given now, since payMonthCards pays it on each new day. Buying
    // again adds to the days left: 12 left and 30 more make 42.
    if (offer->type == MONTH_CARD) {
        cardsOf(player).daysLeft[offer->card_type] += offer->duration;
    } else {
        give(player, offer->extra.item_id, offer->extra.count);
    }
    // Only the base crystals count towards the VIP level, not the extra. The total must grow
    // before the level is computed, and both before the push.
    player.recharged += offer->base;
    player.vipLevel = vipLevelFor(player.world, player.recharged);
    pushVip(player);
    player.send(monthCards(player, {}));
    // Called last, so that listeners find the crystals, the cards and the VIP level already
    // updated.
    player.world.hooks.recharged(player, offer->base);
    return true;
}

void installCharge(World& world) {
    world.on(monthCards);
    world.on(vipGift);
    world.pushAtSignIn(vipStateOf);
    world.hooks.newDay.add(payMonthCards);
}

}  // namespace practice
