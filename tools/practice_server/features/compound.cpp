// Compounding: heroes from their fragments, and gems and totem elements from those of the level below.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p14.pb.h"
#include "protocol/p17.pb.h"
#include "tables/t_comp_table.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_partner_comb_table.h"
#include "tables/t_totem_material_table.h"

namespace practice {
namespace {

// These numbers are looked up in the player's openSystems. The first gates heroes as well as
// items, while the last decides only whether advanced fragments may fill a gap.
constexpr int COMPOUND_SYSTEM = 6016;
constexpr int TOTEM_SYSTEM = 6101;
constexpr int ADVANCE_FRAGMENT_SYSTEM = 6015;
constexpr int MOST_AT_ONCE = 999;

enum ItemAnswer { ITEM_MADE = 0, ITEM_REFUSED = 1 };
enum HeroAnswer { HERO_MADE = 0, TOO_FEW_FRAGMENTS = 1, NO_SUCH_RECIPE = 2, SYSTEM_CLOSED = 3 };

// A gem of fromLevel or above asks for playerLevel. The rows must run from the highest fromLevel
// down, because mayMake stops at the first that fits.
struct LevelGate {
    int fromLevel;
    int playerLevel;
};
// Gems of these levels and above need the player's level.
constexpr LevelGate GEM_GATES[] = {{8, 80}, {5, 60}, {2, 30}};

bool isOpen(const Player& player, int systemId) {
    return player.openSystems.contains(systemId);
}

/// Whether the player may make this item at all: its feature is open, and a gem's level is within the player's.
bool mayMake(const Player& player, int targetId) {
    // Totem materials are settled by their own system alone, so they can be made while ordinary
    // compounding is still closed.
    if (player.world.data.find(&tables::TotemMaterial::template_id, targetId)) return isOpen(player, TOTEM_SYSTEM);
    if (!isOpen(player, COMPOUND_SYSTEM)) return false;
    const auto* gem = player.world.data.find(&tables::GemstoneTemplate::template_id, targetId);
    if (!gem) return true;
    // A gem of level 6 fails the row for 8 and stops at the row for 5, so the player must be level
    // 60. With the row for 2 first, level 30 would do. A gem of level 1 fits no row and passes.
    for (const LevelGate& gate : GEM_GATES) {
        if (gem->level >= gate.fromLevel) return player.level() >= gate.playerLevel;
    }
    return true;
}

// The request names the item to be made, not its source. Every check comes before take, and give
// runs only once take has succeeded, so a refusal hands out nothing.
p14::sc_14060 compoundItems(Player& player, const p14::cs_14060& request) {
    const int count = request.cnt();
    const auto* recipe = player.world.data.find(&tables::Comp::id, request.tar_item_id());
    if (!recipe || count < 1 || count > MOST_AT_ONCE || !mayMake(player, recipe->id))
        return withResult<p14::sc_14060>(ITEM_REFUSED);
    // Widened before multiplying, so that a large recipe times up to 999 cannot overflow an int.
    const int64_t sources = int64_t{recipe->src_cnt} * count;
    if (countOf(player, recipe->src_id) < sources || freeCells(player) < 1)
        return withResult<p14::sc_14060>(ITEM_REFUSED);
    // Source items and currencies go into one list, so a single take decides on the whole price.
    std::vector<Goods> cost = {{recipe->src_id, sources}};
    for (const auto& price : recipe->cost) cost.push_back({price.currency, int64_t{price.amount} * count});
    if (!take(player, cost)) return withResult<p14::sc_14060>(ITEM_REFUSED);
    give(player, recipe->id, count);
    return withResult<p14::sc_14060>(ITEM_MADE);
}

// A hero is paid for with its own fragments first. Advanced fragments cover the rest if the
// request allows it, their system is open, and the recipe's limit and the player's stock both
// suffice.
p17::sc_17021 compoundHero(Player& player, const p17::cs_17021& request) {
    p17::sc_17021 answer;
    const auto refuse = [&answer](int code) {
        answer.set_result(code);
        return answer;
    };
    const tables::PartnerComb* recipe = nullptr;
    for (const auto* row : player.world.data.where(&tables::PartnerComb::partner_id, request.template_id())) {
        if (row->quality == request.quality()) recipe = row;
    }
    if (!recipe) return refuse(NO_SUCH_RECIPE);
    if (!isOpen(player, COMPOUND_SYSTEM)) return refuse(SYSTEM_CLOSED);
    // With 50 fragments asked and 47 held, fromHero is 47 and missing is 3, so adv_fragment_num
    // must be at least 3 and the player must hold 3 advanced fragments. With 60 held, fromHero
    // stays at 50 and missing is 0.
    const int64_t held = countOf(player, recipe->com_fragment_id);
    const int64_t fromHero = std::min<int64_t>(held, recipe->com_fragment_num);
    const int64_t missing = recipe->com_fragment_num - fromHero;
    if (missing > 0) {
        const bool mayUseAdvance = request.is_use_adv() && isOpen(player, ADVANCE_FRAGMENT_SYSTEM);
        if (!mayUseAdvance || missing > recipe->adv_fragment_num || countOf(player, ADVANCED_FRAGMENTS) < missing)
            return refuse(TOO_FEW_FRAGMENTS);
    }
    std::vector<Goods> cost = {{recipe->com_fragment_id, fromHero}};
    if (missing > 0) cost.push_back({ADVANCED_FRAGMENTS, missing});
    if (!take(player, cost)) return refuse(TOO_FEW_FRAGMENTS);
    addHero(player, recipe->partner_id, {.quality = recipe->quality});
    answer.set_result(HERO_MADE);
    answer.set_template_id(recipe->partner_id);
    answer.set_quality(recipe->quality);
    return answer;
}

/// The veteran can make one hero of many stars only with advance fragments standing in for the last of its own.
void furnishVeteran(Player& player) {
    if (!player.isVeteran) return;
    const tables::PartnerComb* chosen = nullptr;
    for (const auto* recipe : player.world.data.all<tables::PartnerComb>()) {
        // At least 2 are needed because half of adv_fragment_num is held back below, and half of 1
        // would round to 0 and leave nothing for advanced fragments to replace. Heroes whose
        // fragments the player already holds are passed over, as a gift on top could close the
        // gap.
        if (recipe->adv_fragment_num < 2 || countOf(player, recipe->com_fragment_id) > 0) continue;
        if (!chosen || recipe->com_fragment_num > chosen->com_fragment_num) chosen = recipe;
    }
    // For a recipe of 50 with up to 5 advanced fragments, 5 / 2 gives 2, so the player gets 48 and
    // is 2 short, well within the limit.
    if (chosen) give(player, chosen->com_fragment_id, chosen->com_fragment_num - chosen->adv_fragment_num / 2);
}

}  // namespace

void installCompound(World& world) {
    world.hooks.created.add(furnishVeteran);
    world.on(compoundItems);
    world.on(compoundHero);
}

}  // namespace practice
