// The merchant's sales and the slot machine's prize.
#include "practice_server/rules/battle_extras.h"

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "protocol/p31.pb.h"

namespace practice {
namespace {

constexpr int GOLD = 1;
constexpr int UNLIMITED = -1;
constexpr int64_t GOLD_FOR_A_TIER = 2000;
enum Sale { BOUGHT, NO_PURCHASES_LEFT, NOT_ENOUGH_MONEY };

// Kept per player between messages: sendMerchant fills the stall, sell reduces it and cs_31014
// clears it. sendSlotMachine sets prizeTier and payPrize spends it, 0 meaning that no prize is
// due.
struct Extras {
    p31::sc_31012 stall;
    int prizeTier = 0;
};

p31::sc_31013 sell(Player& player, const p31::cs_31013& order) {
    for (auto& offer : *player.state<Extras>().stall.mutable_items()) {
        if (offer.template_id() != order.template_id() || order.count() < 1) continue;
        const bool isLimited = offer.restrict_count() != UNLIMITED;
        // An order above what is left is refused whole, never filled in part: 4 of template
        // 302999, limited to 3, ends in NO_PURCHASES_LEFT.
        if (isLimited && order.count() > offer.restrict_count()) break;
        // A money type is also its currency's template.
        const int64_t count = order.count();
        // Payment comes before the goods and the limit, so a player who can't pay changes nothing
        // in the stall. Three orders of 302999 cost 15 * 3 = 45 and bring 10 * 3 = 30.
        if (!take(player, offer.money_type(), offer.price() * count))
            return withResult<p31::sc_31013>(NOT_ENOUGH_MONEY);

        give(player, offer.template_id(), offer.amount() * count);
        // The stall itself is changed before the offer is copied into the answer, so the client
        // gets the new remainder. An offer at 0 stays listed but refuses further orders.
        if (isLimited) offer.set_restrict_count(offer.restrict_count() - order.count());
        auto answer = withResult<p31::sc_31013>(BOUGHT);
        *answer.mutable_item() = offer;
        return answer;
    }
    return withResult<p31::sc_31013>(NO_PURCHASES_LEFT);
}

p31::sc_31021 payPrize(Player& player, const p31::cs_31021&) {
    // The tier is zeroed as it is read, so a repeated request gets result 1 and no gold. Tier 3
    // pays 2000 * 3 * 3 = 18000.
    const int tier = std::exchange(player.state<Extras>().prizeTier, 0);
    if (tier > 0) give(player, GOLD, GOLD_FOR_A_TIER * tier * tier);
    return withResult<p31::sc_31021>(tier > 0 ? 0 : 1);
}

}  // namespace

bool sendMerchant(Player& player) {
    struct Offer {
        int templateId, amount, moneyType, price, limit;
    };
    // Emptying the stall first drops the offers and used-up limits of an earlier merchant.
    auto& stall = player.state<Extras>().stall = {};
    for (const Offer& offer : {Offer{302001, 5, 1, 800, UNLIMITED}, {302999, 10, 3, 15, 3}, {400001, 1, 2, 20, 1}}) {
        auto& item = *stall.add_items();
        item.set_template_id(offer.templateId);
        item.set_amount(offer.amount);
        item.set_money_type(offer.moneyType);
        item.set_price(offer.price);
        item.set_restrict_count(offer.limit);
    }
    player.send(stall);
    return true;
}

bool sendSlotMachine(Player& player) {
    p31::sc_31020 prize;
    prize.set_id(player.state<Extras>().prizeTier = player.world.random.between(1, 4));
    player.send(prize);
    return true;
}

void installBattleExtras(World& world) {
    world.on(sell);
    world.on(payPrize);
    world.on<p31::cs_31014>([](Player& player, const auto&) { player.state<Extras>().stall.Clear(); });
}

}  // namespace practice
