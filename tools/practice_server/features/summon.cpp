// The altar: one free single draw a day, soul stones, bound crystal and trade gold, and a hero in every batch;
// and the exchange of badges for heroes.
#include <algorithm>

#include "practice_server/core/world.h"
#include "practice_server/rules/campaign.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_partner_summon_altar_table.h"
#include "tables/t_partner_summon_shop_table.h"

namespace practice {
namespace {

enum Refusal : int { NO_CRYSTALS = 1, ROSTER_FULL, PLAYER_LEVEL, NO_ALTAR, CHAPTER_NOT_PASSED, NO_TRADE_GOLD };

constexpr int FREE_SINGLES_A_DAY = 1;
constexpr int FIRST_STONE = 308000;
constexpr int ONCE_CRYSTALS = 250;
constexpr int ONCE_TRADE_GOLD = 125000;
constexpr int PAID_IN_A_BATCH = 10;
constexpr int RESULTS_IN_A_BATCH = 12;
constexpr int PURPLE = 4;
// The potions and stones that fill the slots beside the heroes. The draw result screen leaves the experience essence
// out of a batch's results, so a batch fills its twelve with the others.
constexpr int FILLERS[] = {302001, 302002, 302003, 302004, 308001, 302009};
constexpr int BATCH_FILLERS = std::size(FILLERS) - 1;

// A new role meets its first hero through the first summoning task, and its second before the sixteenth.
constexpr int FIRST_SUMMON_TASK = 8;
constexpr int FIRST_SUMMONED_HERO = 601001;
constexpr int SECOND_HERO_BEFORE_TASK = 16;
constexpr int SECOND_SUMMONED_HERO = 601003;

struct FreeSingles {
    int used = 0;
};

struct Draw {
    std::vector<Goods> items;
    std::vector<std::pair<int, int>> heroes;  ///< template and quality
};

bool onTask(const Player& player, int taskId) {
    return player.reachedTasks.contains(taskId) && !player.reachedTasks.contains(taskId + 1);
}

bool hasHero(const Player& player, int templateId) {
    return std::ranges::any_of(player.heroes, [&](const Hero& hero) { return hero.templateId == templateId; });
}

int freeLeft(Player& player) {
    return std::max(0, FREE_SINGLES_A_DAY - player.today<FreeSingles>().used);
}

std::optional<Refusal> refusalOf(Player& player, const tables::PartnerSummonAltar* altar, int results) {
    if (!altar) return NO_ALTAR;
    if (player.level() < altar->open_lv) return PLAYER_LEVEL;
    if (altar->open_chapter != 0) {
        const auto* chapter = player.world.data.find(&tables::ChapterTemplate::chapter_id, altar->open_chapter);
        if (!chapter || !campaign::hasPassed(player, *chapter)) return CHAPTER_NOT_PASSED;
    }
    if (std::ssize(player.heroes) + results > player.heroLimit) return ROSTER_FULL;
    return std::nullopt;
}

/// The first summoning task's draw, which brings the first hero, is free even when the day's free draw is gone; the
/// draws after it on that task are not.
bool isTheLessonsDraw(const Player& player) {
    return onTask(player, FIRST_SUMMON_TASK) && !hasHero(player, FIRST_SUMMONED_HERO);
}

/// Stones pay first, one draw each; the currency pays the rest.
std::optional<Refusal> pay(Player& player, int star, p17::cs_17100::SummonType type) {
    const int stone = FIRST_STONE + star;
    if (type == p17::cs_17100::ST_ONCE) {
        if (freeLeft(player) > 0 || isTheLessonsDraw(player)) {
            ++player.today<FreeSingles>().used;
            return std::nullopt;
        }
        if (take(player, stone, 1)) return std::nullopt;
        return take(player, BOUND_CRYSTAL, ONCE_CRYSTALS) ? std::nullopt : std::optional(NO_CRYSTALS);
    }
    const bool gold = type == p17::cs_17100::ST_BATCH_GOLD;
    const int64_t stones = std::min<int64_t>(countOf(player, stone), PAID_IN_A_BATCH);
    const int64_t rest = (PAID_IN_A_BATCH - stones) * (gold ? ONCE_TRADE_GOLD : ONCE_CRYSTALS);
    const int currency = gold ? TRADE_GOLD : BOUND_CRYSTAL;
    if (take(player, {{stone, stones}, {currency, rest}})) return std::nullopt;
    return gold ? NO_TRADE_GOLD : NO_CRYSTALS;
}

int heroOf(Player& player, const tables::PartnerSummonAltar& altar) {
    if (onTask(player, FIRST_SUMMON_TASK) && !hasHero(player, FIRST_SUMMONED_HERO)) return FIRST_SUMMONED_HERO;
    if (!player.reachedTasks.contains(SECOND_HERO_BEFORE_TASK) && hasHero(player, FIRST_SUMMONED_HERO) &&
        !hasHero(player, SECOND_SUMMONED_HERO)) {
        return SECOND_SUMMONED_HERO;
    }
    const auto& drops = altar.hero_drop_list;
    return drops.empty() ? FIRST_SUMMONED_HERO : drops[player.world.random.between(1, std::ssize(drops)) - 1];
}

int filler(Player& player, bool batch) {
    return FILLERS[player.world.random.between(1, batch ? BATCH_FILLERS : std::ssize(FILLERS)) - 1];
}

/// A single brings an item and a hero; a batch eleven items and a purple hero.
Draw roll(Player& player, const tables::PartnerSummonAltar& altar, bool batch) {
    Draw draw;
    const int items = batch ? RESULTS_IN_A_BATCH - 1 : 1;
    for (int made = 0; made < items; ++made)
        draw.items.push_back({filler(player, batch), player.world.random.between(1, 3)});
    const int quality = batch ? PURPLE : player.world.random.between(1, 3);
    draw.heroes.emplace_back(heroOf(player, altar), quality);
    return draw;
}

p17::sc_17100 draw(Player& player, const p17::cs_17100& request) {
    p17::sc_17100 answer;
    answer.set_altar_star(request.altar_star());
    answer.set_summon_type(static_cast<p17::sc_17100::SummonType>(request.summon_type()));
    const auto* altar = player.world.data.find(&tables::PartnerSummonAltar::star, request.altar_star());
    const bool batch = request.summon_type() != p17::cs_17100::ST_ONCE;
    auto refusal = refusalOf(player, altar, 1);
    if (!refusal) refusal = pay(player, request.altar_star(), request.summon_type());
    if (refusal) {
        answer.set_result(false);
        answer.set_fail_reason(*refusal);
        return answer;
    }

    const Draw draw = roll(player, *altar, batch);
    give(player, draw.items);
    writeAwards(draw.items, *answer.mutable_items());
    for (const auto& [templateId, quality] : draw.heroes) {
        addHero(player, templateId, {.quality = quality});
        p17::Partner& partner = *answer.add_partners();
        partner.set_partner_id(templateId);
        partner.set_quality(quality);
    }
    give(player, LUCK, batch ? RESULTS_IN_A_BATCH : 1);
    player.world.hooks.deedDone(player, "partner_altar", request.altar_star());
    player.send(rosterOf(player));
    player.send(lineUpsOf(player));
    answer.set_result(true);
    return answer;
}

/// The free draws left follow the draw's answer, as the client counts one off on the answer and then takes the count.
void summon(Player& player, const p17::cs_17100& request) {
    const auto answer = draw(player, request);
    player.send(answer);
    if (!answer.result()) return;
    p17::sc_17102 free;
    free.set_free_times(freeLeft(player));
    player.send(free);
}

enum ExchangeResult : int { EXCHANGED = 0, NO_OFFER, HEROES_FULL, LOW_LEVEL, FEW_BADGES, LOW_HONOUR };

ExchangeResult checkExchange(Player& player, const tables::PartnerSummonShop* offer) {
    if (!offer || offer->add_limit.size() < 2) return NO_OFFER;
    if (player.level() < offer->add_limit[1].value) return LOW_LEVEL;
    if (countOf(player, HONOUR) < offer->add_limit[0].value) return LOW_HONOUR;
    if (countOf(player, offer->item_cost) < offer->cost_num) return FEW_BADGES;
    if (std::ssize(player.heroes) >= player.heroLimit) return HEROES_FULL;
    return EXCHANGED;
}

/// Badges for a hero, at the offer's quality.
p17::sc_17200 exchange(Player& player, const p17::cs_17200& request) {
    const auto* offer = player.world.data.find(&tables::PartnerSummonShop::id, request.exchange_id());
    p17::sc_17200 answer;
    answer.set_retcode(checkExchange(player, offer));
    if (answer.retcode() != EXCHANGED || !take(player, offer->item_cost, offer->cost_num)) return answer;
    addHero(player, offer->partner_id, {.quality = offer->quality});
    player.send(rosterOf(player));
    player.send(lineUpsOf(player));
    return answer;
}

p17::sc_17102 freeTimes(Player& player, const p17::cs_17102&) {
    p17::sc_17102 answer;
    answer.set_free_times(freeLeft(player));
    return answer;
}

}  // namespace

void installSummon(World& world) {
    world.on(summon);
    world.on(freeTimes);
    world.on(exchange);
    // The veteran has badges of the first three stars to trade.
    world.hooks.created.add([](Player& player) {
        if (player.isVeteran) give(player, {{306001, 12}, {306002, 8}, {306003, 5}});
    });
}

}  // namespace practice
