// Dismissing a hero or several and buying hero slots; and the demo account's contracts, outfits and heroes of every
// race.
#include <algorithm>
#include <cmath>

#include "practice_server/core/world.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "protocol/p17.pb.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_contract_table.h"
#include "tables/t_partner_enlarge_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_skill_template_table.h"
#include "tables/t_partner_template_table.h"

namespace practice {
namespace {

constexpr int ESSENCE = 302999;
constexpr int HERO_LIMIT_VALUE = 35;
constexpr int RACES_IN_THE_LIST = 7;
constexpr int HIDDEN_HERO = 2;
constexpr int PIECES = 6;
const Id64 PROTAGONIST_AS_OWNER{0, 1};
constexpr int PROTAGONIST_CONTRACTS = 1;  ///< the owner id of the protagonist's rows in the contract table

enum DismissResult { DISMISSED = 0, NO_SUCH_HERO = 1, ON_LINE_UP = 2, UNDER_CONTRACT = 3 };
/// The group dismissal's codes; no hero of the practice server works for a guild.
enum GroupDismissResult { GROUP_DISMISSED = 0, GROUP_UNKNOWN = 1, GROUP_ON_LINE_UP = 3, GROUP_UNDER_CONTRACT = 4 };
enum SlotResult { BOUGHT = 0, NO_MORE_ROWS = 1, TOO_FEW_CRYSTALS = 2 };

bool isPlaced(const Player& player, Id64 heroId) {
    for (const auto& lineUp : player.lineUps) {
        for (const Placement& placement : lineUp) {
            if (placement.heroId == heroId) return true;
        }
    }
    return false;
}

/// As the client estimates it, rounded down: the grade, the level, and the soul that raising each skill cost.
int64_t soulOf(const Player& player, const Hero& hero) {
    double soul = std::pow(hero.star, 2) * std::pow(hero.quality, 1.7) * 100 + hero.level / 10 * 10;
    using Cost = tables::PartnerSkillTemplate;
    for (const Skill& skill : hero.skills) {
        for (int passed = 1; passed < skill.level(); ++passed) {
            if (const Cost* cost = player.world.data.find(&Cost::partner_star, hero.star, &Cost::level, passed))
                soul += cost->soul_num;
        }
    }
    return static_cast<int64_t>(std::floor(soul));
}

/// Rounded down, as the client's confirmation counts it.
int64_t essenceOf(const Hero& hero) {
    const Training& trained = hero.trained;
    return static_cast<int64_t>(
        std::floor(trained.hp / 30.0 + trained.attack / 10.0 + trained.pdef / 6.0 + trained.mdef / 6.0));
}

template <class Answer>
void addAward(Answer& answer, int templateId, int64_t count) {
    if (count <= 0) return;
    p17::AwardItem& item = *answer.add_items();
    Id64{0, static_cast<uint32_t>(templateId)}.writeTo(*item.mutable_item_id());
    item.set_count(static_cast<int>(count));
}

/// Removes the hero and gives what it returns: essence, the awards of its growth row, then soul, in the order in which
/// the client's texts name them.
std::vector<Goods> giveUp(Player& player, Id64 id) {
    const Hero& hero = *findHero(player, id);
    std::vector<Goods> gains = {{ESSENCE, essenceOf(hero)}};
    using Growth = tables::PartnerGrowth;
    if (const Growth* growth = player.world.data.find(&Growth::id, hero.templateId, &Growth::star, hero.star,
                                                      &Growth::quality, hero.quality)) {
        for (const auto& award : growth->dismiss_award) gains.push_back({award.item_id, award.count});
    }
    gains.push_back({SOUL, soulOf(player, hero)});
    removeHero(player, id);
    for (const Goods& each : gains) give(player, each.templateId, each.count);
    return gains;
}

p17::sc_17006 dismiss(Player& player, const p17::cs_17002& request) {
    p17::sc_17006 answer;
    *answer.mutable_id() = request.id();
    const Id64 id = Id64::from(request.id());
    const Hero* hero = findHero(player, id);
    if (!hero) return withResult<p17::sc_17006>(NO_SUCH_HERO);
    if (isPlaced(player, id)) return withResult<p17::sc_17006>(ON_LINE_UP);
    if (!hero->contracts.empty() || !hero->contractOwner.isZero()) return withResult<p17::sc_17006>(UNDER_CONTRACT);
    answer.set_result(DISMISSED);
    for (const Goods& each : giveUp(player, id)) addAward(answer, each.templateId, each.count);
    return answer;
}

/// Dismisses all of them or none; the awards are summed by kind, in the order they first came, and soul comes last.
p17::sc_17031 dismissGroup(Player& player, const p17::cs_17031& request) {
    std::vector<Id64> ids;
    for (const auto& wire : request.ids()) {
        const Id64 id = Id64::from(wire);
        const Hero* hero = findHero(player, id);
        if (!hero || std::find(ids.begin(), ids.end(), id) != ids.end()) return withRet<p17::sc_17031>(GROUP_UNKNOWN);
        if (isPlaced(player, id)) return withRet<p17::sc_17031>(GROUP_ON_LINE_UP);
        if (!hero->contracts.empty() || !hero->contractOwner.isZero())
            return withRet<p17::sc_17031>(GROUP_UNDER_CONTRACT);
        ids.push_back(id);
    }
    std::vector<Goods> total;
    for (const Id64 id : ids) {
        for (const Goods& each : giveUp(player, id)) {
            auto same = std::find_if(total.begin(), total.end(),
                                     [&](const Goods& g) { return g.templateId == each.templateId; });
            if (same == total.end()) {
                total.push_back(each);
            } else {
                same->count += each.count;
            }
        }
    }
    std::ranges::stable_partition(total, [](const Goods& each) { return each.templateId != SOUL; });
    p17::sc_17031 answer;
    answer.set_ret(GROUP_DISMISSED);
    for (const Goods& each : total) addAward(answer, each.templateId, each.count);
    return answer;
}

p17::sc_17030 buySlots(Player& player, const p17::cs_17030&) {
    using Enlarge = tables::PartnerEnlarge;
    const Enlarge* row = player.world.data.find(&Enlarge::times, player.heroLimitPurchases + 1);
    if (!row) return withRet<p17::sc_17030>(NO_MORE_ROWS);
    if (!take(player, CRYSTAL, row->cost_dm)) return withRet<p17::sc_17030>(TOO_FEW_CRYSTALS);
    ++player.heroLimitPurchases;
    player.heroLimit += row->add_limit_num;
    pushValue(player, HERO_LIMIT_VALUE, player.heroLimit);
    return withRet<p17::sc_17030>(BOUGHT);
}

// The demo account.

bool wearsIn(const Player& player, const Hero& fighter, int slot) {
    const ItemPlace place = fighter.isProtagonist() ? ItemPlace::WornByProtagonist : ItemPlace::WornByHero;
    for (const Item& item : player.items) {
        if (item.place != place || item.wearer != fighter.id) continue;
        if (player.world.data.get(&tables::ItemTemplate::template_id, item.templateId).sub_category_id == slot)
            return true;
    }
    return false;
}

/// The strongest piece that the fighter may wear, in each slot that the forge's outfit left empty.
void dress(Player& player, const Hero& fighter) {
    std::array<const tables::ItemTemplate*, PIECES + 1> best{};
    for (const auto* kind : player.world.data.all<tables::ItemTemplate>()) {
        const int slot = kind->sub_category_id;
        if (kind->category_id != EQUIPMENT || slot < 1 || slot > PIECES || kind->need_level > fighter.level) continue;
        if (fighter.isProtagonist() && kind->need_sex != 0 && kind->need_sex != player.sex) continue;
        if (!best[slot] || kind->need_level > best[slot]->need_level) best[slot] = kind;
    }
    for (int slot = 1; slot <= PIECES; ++slot) {
        if (!best[slot] || wearsIn(player, fighter, slot)) continue;
        Item& piece = addToBag(player, best[slot]->template_id);
        piece.place = fighter.isProtagonist() ? ItemPlace::WornByProtagonist : ItemPlace::WornByHero;
        piece.wearer = fighter.id;
        piece.strengthenLevel = 3 + slot;
    }
}

/// One hero of each race that the roster lacks.
void addEveryRace(Player& player) {
    std::set<int> owned;
    for (const Hero& hero : player.heroes)
        owned.insert(player.world.data.get(&tables::PartnerTemplate::id, hero.templateId).race);
    for (const auto* kind : player.world.data.all<tables::PartnerTemplate>()) {
        if (kind->recommend == HIDDEN_HERO || kind->race < 1 || kind->race > RACES_IN_THE_LIST) continue;
        if (owned.insert(kind->race).second) addHero(player, kind->id, {.quality = 2, .level = 30});
    }
}

/// Binds `bound` to `owner`, as a signing does.
void bind(Player& player, Id64 owner, Hero& bound) {
    bound.contractOwner = owner;
    if (owner == PROTAGONIST_AS_OWNER) {
        player.self.contracts.push_back(bound.id);
    } else if (Hero* holder = findHero(player, owner)) {
        holder->contracts.push_back(bound.id);
    }
}

/// A spare hero that the owner's first contract binds: one of the roster, or a new one of the grade it asks for.
Hero* contractPartner(Player& player, int ownerTemplate, Id64 ownerId) {
    const auto* contract = player.world.data.find(&tables::PartnerContract::id, ownerTemplate);
    if (!contract) return nullptr;
    for (Hero& hero : player.heroes) {
        if (hero.templateId == contract->target_id && hero.id != ownerId && !isPlaced(player, hero.id) &&
            hero.contracts.empty() && hero.contractOwner.isZero() &&
            std::pair(hero.star, hero.quality) >= std::pair(contract->target_star, contract->target_quality)) {
            return &hero;
        }
    }
    return &addHero(player, contract->target_id,
                    {.star = contract->target_star, .quality = contract->target_quality, .level = 30});
}

/// The protagonist holds a hero by its first contract, and the first line-up hero another by its own.
void signDemoContracts(Player& player) {
    const auto& lineUp = player.lineUps[DEFAULT_LINE_UP];
    const auto holder =
        std::find_if(lineUp.begin(), lineUp.end(), [](const Placement& p) { return !p.heroId.isZero(); });
    if (Hero* bound = contractPartner(player, PROTAGONIST_CONTRACTS, PROTAGONIST_AS_OWNER)) {
        bind(player, PROTAGONIST_AS_OWNER, *bound);
    }
    const Hero* owner = holder == lineUp.end() ? nullptr : findHero(player, holder->heroId);
    if (!owner) return;
    if (Hero* bound = contractPartner(player, owner->templateId, owner->id)) bind(player, owner->id, *bound);
}

void furnishDemo(Player& player) {
    if (!player.isVeteran) return;
    addEveryRace(player);
    signDemoContracts(player);
    dress(player, player.self);
    for (const Placement& placement : player.lineUps[DEFAULT_LINE_UP]) {
        if (const Hero* hero = findHero(player, placement.heroId)) dress(player, *hero);
    }
}

}  // namespace

void installHeroes(World& world) {
    world.on(dismiss);
    world.on(dismissGroup);
    world.on(buySlots);
    world.hooks.created.add(furnishDemo);
}

}  // namespace practice
