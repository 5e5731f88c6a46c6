/*
 * Sorts each template id into a kind and changes the matching store: purse, fragments, bag, heroes
 * or experience. `give` works entry by entry, while `take` adds up the whole cost, checks it with
 * `canPay`, and only then changes anything. Gold and bound crystal have a reserve currency, which
 * `countOf`, `canPay` and `spend` must treat alike.
 */
#include "practice_server/rules/goods.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "protocol/p17.pb.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_item_template_table.h"

namespace practice {
namespace {

constexpr int FIRST_ITEM_ID = 100;
constexpr int FRAGMENT_SUB_CATEGORY = 22;
constexpr int QUALITY_OF_DROPPED_HEROES = 2;

enum class Kind { Experience, Currency, Fragment, Item, Hero };

// The order matters: experience is told apart before the range of currencies, and an id without an
// item row is taken for a hero's.
Kind kindOf(const Player& player, int templateId) {
    if (templateId == EXPERIENCE) return Kind::Experience;
    if (templateId > 0 && templateId < FIRST_ITEM_ID) return Kind::Currency;
    const auto* item = player.world.data.find(&tables::ItemTemplate::template_id, templateId);
    if (!item) return Kind::Hero;
    return item->category_id == PROP && item->sub_category_id == FRAGMENT_SUB_CATEGORY ? Kind::Fragment : Kind::Item;
}

/// The currency that pays for what is missing of this one, or 0.
int reserveOf(int currency) {
    return currency == GOLD ? TRADE_GOLD : currency == BOUND_CRYSTAL ? CRYSTAL : 0;
}

// Reads a missing entry as 0 without creating it. Id 0, which `reserveOf` answers for a currency
// without a reserve, therefore adds nothing.
template <class Map>
int64_t amountIn(const Map& amounts, int templateId) {
    const auto found = amounts.find(templateId);
    return found == amounts.end() ? 0 : found->second;
}

void changePurse(Player& player, int currency, int64_t change) {
    // `spend` also calls this for the reserve when nothing is owed. Without the test, a currency
    // that has no reserve would get an entry 0 in the purse and a message about it.
    if (change != 0) pushValue(player, currency, player.purse[currency] += change);
}

// Call it only once `canPay` has agreed, since the reserve is charged unchecked. With 30 gold and
// a price of 50, own is 30: gold falls by 30 and trade gold by 20.
void spend(Player& player, int currency, int64_t count) {
    const int64_t own = std::min(count, amountIn(player.purse, currency));
    changePurse(player, currency, -own);
    changePurse(player, reserveOf(currency), own - count);
}

void changeFragments(Player& player, int templateId, int64_t change) {
    p17::sc_17027 push;
    push.set_item_id(templateId);
    push.set_item_amount(player.fragments[templateId] += static_cast<int>(change));
    player.send(push);
}

// With 100 gold and 50 trade gold, a cost of 120 gold and 40 trade gold is refused: 120 + 40
// exceeds the 150 that `countOf` gives for gold. Checked apart, both would pass, yet 60 trade gold
// would be needed.
bool canPay(const Player& player, const std::map<int, int64_t>& totals) {
    return std::all_of(totals.begin(), totals.end(), [&](const auto& total) {
        // What the same cost asks of the reserve cannot also cover this currency.
        return total.second + amountIn(totals, reserveOf(total.first)) <= countOf(player, total.first);
    });
}

}  // namespace

int64_t countOf(const Player& player, int templateId) {
    int64_t count = amountIn(player.purse, templateId) + amountIn(player.purse, reserveOf(templateId)) +
                    amountIn(player.fragments, templateId);
    for (const Item& item : player.items) {
        // Worn pieces do not count, so they can never cover a cost.
        if (item.templateId == templateId && item.place == ItemPlace::Bag) count += item.amount;
    }
    return count;
}

void give(Player& player, int templateId, int64_t count) {
    if (count <= 0) return;
    switch (kindOf(player, templateId)) {
        case Kind::Experience: addExperience(player, count); break;
        case Kind::Currency: changePurse(player, templateId, count); break;
        case Kind::Fragment: changeFragments(player, templateId, count); break;
        case Kind::Item: addToBag(player, templateId, count); break;
        case Kind::Hero:
            // One call makes at most `heroLimit` heroes, however large the count.
            for (int64_t made = 0; made < std::min<int64_t>(count, player.heroLimit); ++made) {
                addHero(player, templateId, {.quality = QUALITY_OF_DROPPED_HEROES});
            }
    }
}

void give(Player& player, const std::vector<Goods>& goods) {
    for (const Goods& each : goods) give(player, each.templateId, each.count);
}

bool take(Player& player, int templateId, int64_t count) {
    return take(player, std::vector<Goods>{{templateId, count}});
}

bool take(Player& player, const std::vector<Goods>& cost) {
    // Adds up entries of the same id, so that two of 60 are checked as 120 and not each against
    // the same 100. An empty cost succeeds.
    std::map<int, int64_t> totals;
    for (const Goods& each : cost) {
        if (each.count < 0) return false;
        if (each.count > 0) totals[each.templateId] += each.count;
    }
    if (!canPay(player, totals)) return false;
    for (const auto& [templateId, count] : totals) {
        switch (kindOf(player, templateId)) {
            case Kind::Currency: spend(player, templateId, count); break;
            case Kind::Fragment: changeFragments(player, templateId, -count); break;
            default: removeFromBag(player, templateId, count);
        }
    }
    return true;
}

std::vector<Goods> rollDrop(World& world, int dropId) {
    std::vector<Goods> goods;
    const auto* drop = world.data.find(&tables::DropTemplate::id, dropId);
    if (!drop) return goods;
    for (const auto& entry : drop->certain_drop) goods.push_back({entry.template_id, entry.count});
    for (const auto& entry : drop->extra_client_display) {
        const auto isSame = [&](const auto& certain) { return certain.template_id == entry.template_id; };
        // What the drop gives for certain may also be among the entries it shows; skipping it here
        // keeps it from being given twice.
        if (std::any_of(drop->certain_drop.begin(), drop->certain_drop.end(), isSame)) continue;
        if (const int count = world.random.between(entry.least, entry.most); count > 0) {
            goods.push_back({entry.template_id, count});
        }
    }
    return goods;
}

std::vector<Goods> giveDrop(Player& player, int dropId) {
    std::vector<Goods> goods = rollDrop(player.world, dropId);
    give(player, goods);
    return goods;
}

}  // namespace practice
