// The bag: its contents and cells, selling and using items.
#include "practice_server/rules/bag.h"

#include <algorithm>
#include <cmath>

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p14.pb.h"
#include "tables/t_bag_row_activate_table.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_item_props_table.h"
#include "tables/t_item_template_table.h"

namespace practice {
namespace {

// The result codes of the bag's answers. HOLDS_GEMS comes only from selling.
enum Result { FAILED = 0, DONE = 1, TOO_LITTLE_CRYSTAL = 2, HOLDS_GEMS = 5 };
// Sent as the reason beside FAILED when using an item is refused.
enum UseFault { NO_SUCH_ITEM = 1, WRONG_AMOUNT = 2, LEVEL_TOO_LOW = 3, NOT_USABLE = 4 };

constexpr int LEVEL_OF_FIRST_CELL = 10;
constexpr int OPENED_WITH_CRYSTAL = 2;
constexpr int SOLD_FOR_CRYSTAL = 2;
constexpr double SHARE_OF_STRENGTHENING_REPAID = 0.8;

struct Sale {
    Id64 id;
    int count = 0;
};

const tables::ItemTemplate& kindOf(const Player& player, const Item& item) {
    return player.world.data.get(&tables::ItemTemplate::template_id, item.templateId);
}

// Null for a worn piece as well as for an unknown id, so selling and using cannot touch what
// somebody wears.
Item* findInBag(Player& player, Id64 id) {
    Item* item = findItem(player, id);
    return item && item->place == ItemPlace::Bag ? item : nullptr;
}

p14::sc_14000 contentsOf(Player& player) {
    p14::sc_14000 push;
    // Not filtered by place: worn pieces are sent too.
    for (const Item& item : player.items) writeItem(item, *push.add_item_lists());
    return push;
}

/// Each level from the tenth on offers one cell.
int openableCells(const Player& player) {
    // Level 10 has earned 1 cell and level 15 has earned 6, so with 4 of them opened 2 are on
    // offer.
    const int earned = player.level() - LEVEL_OF_FIRST_CELL + 1;
    // Below level 10 the result is 0. The upper limit counts bought cells too, so both ways of
    // opening together stop at ALL_CELLS.
    return std::clamp(earned - player.cellsOpenedByLevel, 0, ALL_CELLS - openCells(player));
}

p14::sc_14011 cellsOf(const Player& player) {
    p14::sc_14011 cells;
    cells.set_total_num(openCells(player));
    cells.set_level_open_num(player.cellsOpenedByLevel);
    cells.set_yb_open_num(player.cellsBought);
    cells.set_free_open_num(openableCells(player));
    // 10 for anybody below level 10, after that the next level.
    cells.set_next_need_level(std::max(LEVEL_OF_FIRST_CELL, player.level() + 1));
    return cells;
}

p14::sc_14012 openEarnedCells(Player& player, const p14::cs_14012& request) {
    // The client's number is checked against what the level has earned, so the count cannot run
    // ahead of it.
    if (request.cell_num() < 1 || request.cell_num() > openableCells(player)) return withResult<p14::sc_14012>(FAILED);
    player.cellsOpenedByLevel += request.cell_num();
    player.send(cellsOf(player));
    return withResult<p14::sc_14012>(DONE);
}

p14::sc_14013 buyCells(Player& player, const p14::cs_14013& request) {
    using Price = tables::BagRowActivate;
    const int count = request.cell_num();
    // Also keeps the loop below within the cells that are left.
    if (count < 1 || count > ALL_CELLS - openCells(player)) return withResult<p14::sc_14013>(FAILED);
    int price = 0;
    // Each cell has its own price, found by its number among the bought ones: with 3 bought, a
    // request for 2 adds up rows 4 and 5. Cells opened by level do not raise it.
    for (int cell = player.cellsBought + 1; cell <= player.cellsBought + count; ++cell) {
        price += player.world.data.get(&Price::open_time, cell, &Price::open_type, OPENED_WITH_CRYSTAL).need_num;
    }
    if (!take(player, BOUND_CRYSTAL, price)) return withResult<p14::sc_14013>(TOO_LITTLE_CRYSTAL);
    player.cellsBought += count;
    player.send(cellsOf(player));
    return withResult<p14::sc_14013>(DONE);
}

// The price of one piece; sell multiplies it by the count.
int64_t priceOf(const Player& player, const Item& item) {
    using Step = tables::EquipStrengthen;
    const auto& kind = kindOf(player, item);
    double price = kind.sell_copper;
    for (int level = 1; level <= item.strengthenLevel; ++level) {
        if (const Step* step =
                player.world.data.find(&Step::equip_place, kind.sub_category_id, &Step::strengthen_level, level)) {
            // Repays 80 percent of every step already taken. A piece worth 100 with steps of 50
            // and 75 sells for 100 + 0.8 * 125 = 200. A step without a row adds nothing.
            price += SHARE_OF_STRENGTHENING_REPAID * step->cost_copper;
        }
    }
    // Rounded once at the end, so fractions of single steps are not lost.
    return std::llround(price);
}

/// Sells all of it or nothing. No item may be listed twice.
template <class Answer>
Answer sell(Player& player, const std::vector<Sale>& sales) {
    int64_t gold = 0;
    int64_t crystal = 0;
    // The first pass only checks and adds up. Nothing is consumed until every entry has passed,
    // which is what makes a sale all or nothing. Each entry is checked against the full amount,
    // hence the need for distinct ids.
    for (const auto& [id, count] : sales) {
        const Item* item = findInBag(player, id);
        if (!item || count < 1 || count > item->amount || kindOf(player, *item).can_sell != 1)
            return withResult<Answer>(FAILED);
        if (!item->gems.empty()) return withResult<Answer>(HOLDS_GEMS);
        (kindOf(player, *item).sell_type == SOLD_FOR_CRYSTAL ? crystal : gold) += priceOf(player, *item) * count;
    }
    // The pointer needs no check here, since the pass above has found each id and no id occurs
    // twice.
    for (const auto& [id, count] : sales) consume(player, *findItem(player, id), count);
    give(player, {{GOLD, gold}, {BOUND_CRYSTAL, crystal}});
    // An empty list passes the checks above but is answered as failed.
    auto answer = withResult<Answer>(sales.empty() ? FAILED : DONE);
    answer.set_copper_num(static_cast<int>(gold));
    answer.set_diamond_num(static_cast<int>(crystal));
    return answer;
}

p14::sc_14002 sellStacks(Player& player, const p14::cs_14002& request) {
    std::set<Id64> seen;
    std::vector<Sale> sales;
    for (const auto& wireId : request.id_list()) {
        const Id64 id = Id64::from(wireId);
        const Item* item = findInBag(player, id);
        // Repeated ids are dropped to meet the rule of sell. An id not found in the bag goes in
        // with a count of 0, which makes sell refuse the whole request.
        if (seen.insert(id).second) sales.push_back({id, item ? item->amount : 0});
    }
    return sell<p14::sc_14002>(player, sales);
}

p14::sc_14003 sellSome(Player& player, const p14::cs_14003& request) {
    // A single entry, so ids cannot repeat; the client's amount is checked in sell.
    return sell<p14::sc_14003>(player, {{Id64::from(request.id()), request.num()}});
}

bool isUsedInPlace(int subCategory) {
    return subCategory == 7 || (subCategory >= 70 && subCategory <= 74);
}

/// What opening one piece yields; nothing for an item that is not opened from the bag.
std::vector<Goods> rollContents(const Player& player, const Item& item) {
    const auto* props = player.world.data.find(&tables::ItemProps::template_id, item.templateId);
    const auto& kind = kindOf(player, item);
    // All three have to hold: a row in the props table, the prop category and a subcategory that
    // is used from the bag.
    if (!props || kind.category_id != PROP || !isUsedInPlace(kind.sub_category_id)) return {};
    // The column use_quality serves as the number of the drop to roll; a value that is not a
    // number becomes 0.
    return rollDrop(player.world, static_cast<int>(props->use_quality.toNumber().value_or(0)));
}

p14::sc_14004 refuseUse(UseFault fault) {
    auto answer = withResult<p14::sc_14004>(FAILED);
    answer.set_reason(fault);
    return answer;
}

p14::sc_14004 use(Player& player, const p14::cs_14004& request) {
    Item* item = findInBag(player, Id64::from(request.id()));
    if (!item) return refuseUse(NO_SUCH_ITEM);
    if (request.num() < 1 || request.num() > item->amount) return refuseUse(WRONG_AMOUNT);
    if (player.level() < kindOf(player, *item).need_level) return refuseUse(LEVEL_TOO_LOW);
    // Gathered by template, so that ten pieces yielding the same thing lead to one give with the
    // total.
    std::map<int, int64_t> gains;
    for (int piece = 0; piece < request.num(); ++piece) {
        // Rolled anew for each piece, so several pieces used together can yield different things.
        for (const Goods& goods : rollContents(player, *item)) gains[goods.templateId] += goods.count;
    }
    // Checked before consume, so an item that yields nothing stays in the bag.
    if (gains.empty()) return refuseUse(NOT_USABLE);
    // Only after the rolls, which still read the item.
    consume(player, *item, request.num());
    for (const auto& [templateId, count] : gains) give(player, templateId, count);
    return withResult<p14::sc_14004>(DONE);
}

/// The game master's request, open to everybody here: the quickest way to try a feature.
void conjure(Player& player, const p14::cs_14099& request) {
    give(player, request.template_id(), request.num());
}

/// A piece that another player's character or hero wears, for his card; no answer for one he does not wear.
void showWornPiece(Player& player, const p14::cs_14070& request) {
    Player* other = player.world.findPlayer(Id64::from(request.user_id()));
    const Hero* wearer = other ? findFighter(*other, Id64::from(request.partner_id())) : nullptr;
    // A wearer is only looked up once the player is found, so from here on `other` is not null
    // either.
    if (!wearer) return;
    const ItemPlace worn = wearer->isProtagonist() ? ItemPlace::WornByProtagonist : ItemPlace::WornByHero;
    const Item* piece = findItem(*other, Id64::from(request.item_id()));
    // Place and wearer both have to match: the id alone would also show a piece from the bag or
    // one worn by another hero.
    if (!piece || piece->place != worn || piece->wearer != wearer->id) return;
    p14::sc_14070 answer;
    writeItem(*piece, *answer.mutable_item_info());
    player.send(answer);
}

}  // namespace

void installBag(World& world) {
    // Registered as functions of the player, so both pushes are built from his state at sign-in;
    // cellsOf is also the answer to a direct request below.
    world.pushAtSignIn(cellsOf);
    world.pushAtSignIn(contentsOf);
    world.on<p14::cs_14011>([](Player& player, const auto&) { return cellsOf(player); });
    world.on(openEarnedCells);
    world.on(buyCells);
    world.on(sellStacks);
    world.on(sellSome);
    world.on(use);
    world.on(conjure);
    world.on(showWornPiece);
}

}  // namespace practice
