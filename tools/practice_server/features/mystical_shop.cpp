// The mystical merchant: demo meets him for an hour after each sign-in, others are told when he comes next. He sells
// discounted offers drawn from the goods table until his visit ends.
#include <algorithm>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "protocol/p36.pb.h"
#include "tables/t_mystical_shop_table.h"

namespace practice {
namespace {

// Keeps a merchant's visit and his offers for each player, and sells from them. Signing in sets
// the times and, for demo, draws the offers; the requests then read and change that same Merchant
// state. The visit ends by the clock alone: the offers stay stored, but present turns false and
// the shop, refresh and buy refuse. A refresh draws a new set, paid for in bound crystals or free
// once everything is sold.
enum Presence : int { ABSENT = 0, PRESENT = 1 };
enum InitResult : int { CLOSED = 0, OPEN = 1 };
enum RefreshType : int { PAID = 0, SOLD_OUT = 1 };
enum Result : int { DONE = 0, REFUSED = 1 };

constexpr int VISIT_SECONDS = 60 * 60;
constexpr int ABSENCE_SECONDS = 2 * 60 * 60;
constexpr int OFFERS = 6;
// Percent of the price still to pay, so 20 is the best bargain. As 100 stands twice, two draws in
// five bring no discount.
constexpr int DISCOUNTS[] = {100, 100, 80, 50, 20};
constexpr int HALF_PRICE = 50;
// Indexed by the refreshes already paid today: 50, then 70, then 100 for each one after that.
constexpr int REFRESH_COSTS[] = {50, 70, 100};

struct Offer {
    int goodsId = 0;
    int discount = 100;
    bool sold = false;
};

// Times are seconds on the world's clock. leavesAt stays 0 for a player whom the merchant has not
// visited.
struct Merchant {
    int leavesAt = 0;
    int comesAt = 0;
    std::vector<Offer> offers;
};

struct RefreshesToday {
    int paid = 0;
};

// The last second is excluded: a visit begun at 1000 has leavesAt 4600 and is over at 4600.
bool present(Player& player) {
    return player.world.now() < player.state<Merchant>().leavesAt;
}

// Works on its own copy of the row list and removes each row drawn, so that no row is offered
// twice. A table with fewer than OFFERS rows gives a shorter list.
void drawOffers(Player& player) {
    auto rows = player.world.data.all<tables::MysticalShop>();
    auto& offers = player.state<Merchant>().offers;
    offers.clear();
    for (int drawn = 0; drawn < OFFERS && !rows.empty(); ++drawn) {
        const int pick = player.world.random.between(0, static_cast<int>(rows.size()) - 1);
        // The first offer is always a bargain, so that there is one to find.
        const int discount =
            drawn == 0 ? HALF_PRICE : DISCOUNTS[player.world.random.between(0, std::ssize(DISCOUNTS) - 1)];
        offers.push_back({rows[static_cast<std::size_t>(pick)]->goods_id, discount});
        rows.erase(rows.begin() + pick);
    }
}

// A template, because the shop and refresh answers each have their own item type. Sold offers stay
// in the list with flag 1.
template <class Items>
void writeOffers(Player& player, Items& items) {
    for (const Offer& offer : player.state<Merchant>().offers) {
        auto& item = *items.Add();
        item.set_bt_item_id(offer.goodsId);
        item.set_discount(offer.discount);
        item.set_flag(offer.sold ? 1 : 0);
    }
}

void arrive(Player& player) {
    Merchant& merchant = player.state<Merchant>();
    const int now = player.world.now();
    if (player.account == "demo") {
        merchant.leavesAt = now + VISIT_SECONDS;
        drawOffers(player);
    }
    // Counted from the sign-in, not from the end of the visit: at 1000, demo's merchant leaves at
    // 4600 and is announced for 8200.
    merchant.comesAt = now + ABSENCE_SECONDS;
}

p36::sc_36203 presenceOf(Player& player, const p36::cs_36203&) {
    const Merchant& merchant = player.state<Merchant>();
    p36::sc_36203 answer;
    answer.set_state(present(player) ? PRESENT : ABSENT);
    answer.set_end_time(merchant.leavesAt);
    answer.set_next_time(merchant.comesAt);
    return answer;
}

p36::sc_36200 shopOf(Player& player, const p36::cs_36200&) {
    p36::sc_36200 answer;
    if (!present(player)) return answer.set_ret(CLOSED), answer;
    answer.set_ret(OPEN);
    answer.set_end_time(player.state<Merchant>().leavesAt);
    answer.set_next_time(player.state<Merchant>().comesAt);
    answer.set_refresh_times(player.today<RefreshesToday>().paid);
    writeOffers(player, *answer.mutable_items());
    return answer;
}

p36::sc_36201 refresh(Player& player, const p36::cs_36201& request) {
    p36::sc_36201 answer;
    // A reference, so that the increment below is kept in the player's state for the day.
    int& paid = player.today<RefreshesToday>().paid;
    answer.set_refresh_times(paid);
    const auto& offers = player.state<Merchant>().offers;
    const bool allSold = std::ranges::all_of(offers, [](const Offer& offer) { return offer.sold; });
    // The index stops at the last cost: with 5 paid refreshes it is 2, which costs 100.
    const int cost = REFRESH_COSTS[std::min(paid, static_cast<int>(std::size(REFRESH_COSTS)) - 1)];
    if (!present(player) || (request.refresh_type() == SOLD_OUT && !allSold)) return answer.set_ret(REFUSED), answer;
    // Comes after the other checks, so that no crystals are taken for a refresh refused on those
    // grounds.
    if (request.refresh_type() == PAID && !take(player, BOUND_CRYSTAL, cost)) return answer.set_ret(REFUSED), answer;
    if (request.refresh_type() == PAID) answer.set_refresh_times(++paid);
    drawOffers(player);
    answer.set_ret(DONE);
    writeOffers(player, *answer.mutable_items());
    return answer;
}

// The offer supplies the discount and the sold flag, the table row the price, currency and item.
// Both are found by the goods id in the request.
p36::sc_36202 buy(Player& player, const p36::cs_36202& request) {
    auto& offers = player.state<Merchant>().offers;
    const auto offer = std::ranges::find(offers, request.bt_item_id(), &Offer::goodsId);
    const auto* goods = player.world.data.find(&tables::MysticalShop::goods_id, request.bt_item_id());
    // A free cell is required before paying, as the item is handed over right after the money is
    // taken.
    if (!present(player) || offer == offers.end() || offer->sold || !goods || freeCells(player) < 1) {
        return withResult<p36::sc_36202>(REFUSED);
    }
    // Rounds up: price 33 at 50 percent is (1650 + 99) / 100 = 17. The 64-bit product keeps a
    // large price from overflowing.
    const int64_t price = (int64_t{goods->price} * offer->discount + 99) / 100;
    if (!take(player, goods->money_type, price)) return withResult<p36::sc_36202>(REFUSED);
    give(player, goods->item_id, goods->item_num);
    // Marked rather than removed, since refresh needs the flags to see that everything is sold.
    offer->sold = true;
    return withResult<p36::sc_36202>(DONE);
}

}  // namespace

void installMysticalShop(World& world) {
    world.on(presenceOf);
    world.on(shopOf);
    world.on(refresh);
    world.on(buy);
    world.hooks.signedIn.add(arrive);
}

}  // namespace practice
