// The crystal store: the limits of today's offers, and every purchase from it, fashions included.
#include <algorithm>
#include <cmath>
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/goods.h"
#include "protocol/p14.pb.h"
#include "protocol/p36.pb.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_discount_config_table.h"
#include "tables/t_mall_items_table.h"

namespace practice {
namespace {

// The answers of `buy` and `purchase`, sent to the client as these numbers, so a value must not be
// renumbered.
enum BuyResult : int {
    FAILED = 0,
    BOUGHT = 1,
    BAG_FULL = 2,
    NO_SUCH_OFFER = 4,
    TOO_LITTLE_CURRENCY = 5,
    LEVEL_TOO_LOW = 6,
    SOLD_OUT = 7,
    CHAPTER_NOT_PASSED = 8,
};

// The two kinds of opening condition that `meetsConditions` judges; a condition of another kind
// counts as met.
enum ConditionKind : int { LEVEL = 1, CHAPTER = 5 };

/// The bound-gold pack: the one offer limited by the day.
constexpr int DAILY_OFFER = 420001;
// Replaces the row's own `purchase_num` for that pack in `remainingOf`.
constexpr int DAILY_PIECES = 10;

/// The one item that the store sells at a discount, within the level band of its discount row, as the client shows.
constexpr int DISCOUNTED_ITEM = 410001;
constexpr int DISCOUNT_ROW = 4;

// `buy` adds to these counts once the goods are given; `remainingOf` subtracts them from the cap.
struct BoughtToday {
    std::map<int, int> pieces;  ///< by store row
};

bool isLimited(const tables::MallItems& row) {
    return row.purchase_type != 0;
}

// Zero has two meanings here: a limited offer is used up, or the row has no limit at all. Ask
// `isLimited` first, as `buy` does.
int remainingOf(Player& player, const tables::MallItems& row) {
    if (!isLimited(row)) return 0;
    const int cap = row.mall_item_id == DAILY_OFFER ? DAILY_PIECES : std::max(row.purchase_num, 0);
    // A row not bought yet counts as 0 pieces. With a cap of 10 and 7 bought, 3 remain; the result
    // never goes below zero.
    return std::max(cap - player.today<BoughtToday>().pieces[row.mall_item_id], 0);
}

p14::sc_14040 offersOf(Player& player, const p14::cs_14040&) {
    p14::sc_14040 answer;
    for (const tables::MallItems* each : player.world.data.all<tables::MallItems>()) {
        const tables::MallItems& row = *each;
        // Rows with neither a time type nor a limit are left out of the answer.
        if (row.time_type == 0 && !isLimited(row)) continue;
        auto& entry = *answer.add_mall_list();
        entry.set_mall_item_id(row.mall_item_id);
        entry.set_is_snapping(false);
        entry.set_remaining_seconds(0);
        entry.set_is_purchase_limited(isLimited(row));
        entry.set_remaining_num(remainingOf(player, row));
    }
    return answer;
}

// The first unmet condition in the row's order decides the refusal; `refusal` is written only when
// the result is false.
bool meetsConditions(Player& player, const tables::MallItems& row, BuyResult& refusal) {
    for (const auto& condition : row.open_condition) {
        if (condition.kind == LEVEL && player.level() < condition.value) return refusal = LEVEL_TOO_LOW, false;
        if (condition.kind != CHAPTER) continue;
        const auto* chapter = player.world.data.find(&tables::ChapterTemplate::chapter_id, condition.value);
        // A condition that names a chapter without a table row does not block the purchase.
        if (chapter && !campaign::hasPassed(player, *chapter)) return refusal = CHAPTER_NOT_PASSED, false;
    }
    return true;
}

double priceFactor(Player& player, const tables::MallItems& row) {
    if (row.item_id != DISCOUNTED_ITEM) return 1;
    const auto* discount = player.world.data.find(&tables::DiscountConfig::id, DISCOUNT_ROW);
    if (!discount || discount->discount.empty()) return 1;
    // Both ends of the level band get the discount.
    if (player.level() < discount->min_lv || player.level() > discount->max_lv) return 1;
    return discount->discount.front().value;
}

/// The whole purchase's price; a part of a crystal is charged as a whole one.
int64_t priceOf(Player& player, const tables::MallItems& row, int pieces) {
    // Rounding happens once, on the total: 3 pieces at 5 with a factor of 0.85 make 12.75 and cost
    // 13, where rounding each piece would cost 15.
    return static_cast<int64_t>(std::ceil(double(row.current_price) * pieces * priceFactor(player, row)));
}

// The checks that change nothing come first, and `take` is the last step that can refuse, so a
// refused purchase costs nothing and leaves the day's count alone.
BuyResult buy(Player& player, const tables::MallItems& row, int pieces) {
    if (pieces < 1 || pieces > row.buy_per_time) return FAILED;
    if (row.need_level > player.level()) return LEVEL_TOO_LOW;
    BuyResult refusal = FAILED;
    if (!meetsConditions(player, row, refusal)) return refusal;
    // Without the `isLimited` test, each unlimited row would look sold out, since `remainingOf`
    // gives 0 for it.
    if (isLimited(row) && remainingOf(player, row) < pieces) return SOLD_OUT;
    if (freeCells(player) < 1) return BAG_FULL;
    if (!take(player, row.currency_type, priceOf(player, row, pieces))) return TOO_LITTLE_CURRENCY;
    give(player, row.item_id, pieces);
    player.today<BoughtToday>().pieces[row.mall_item_id] += pieces;
    return BOUGHT;
}

p14::sc_14041 purchase(Player& player, const p14::cs_14041& request) {
    p14::sc_14041 answer;
    answer.set_mall_item_id(request.mall_item_id());
    const auto* row = player.world.data.find(&tables::MallItems::mall_item_id, request.mall_item_id());
    answer.set_result(row ? buy(player, *row, request.buy_num()) : NO_SUCH_OFFER);
    // Read after `buy` has run, so the number already excludes the pieces just bought.
    answer.set_remaining_num(row ? remainingOf(player, *row) : 0);
    return answer;
}

/// What is left today of one limited offer, which the client asks for the gold pack at each sign-in.
p36::sc_36410 remainingToday(Player& player, const p36::cs_36410& request) {
    p36::sc_36410 answer;
    answer.set_mall_item_id(request.mall_item_id());
    const auto* row = player.world.data.find(&tables::MallItems::mall_item_id, request.mall_item_id());
    // An unknown offer and an unlimited one both answer 0.
    answer.set_remaining_num(row ? remainingOf(player, *row) : 0);
    return answer;
}

}  // namespace

void installMall(World& world) {
    world.on(offersOf);
    world.on(purchase);
    world.on(remainingToday);
}

}  // namespace practice
