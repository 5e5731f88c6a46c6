// Raising heroes on the hero screen: feeding experience potions; and the demo account's potions and a hero one
// level below its cap.
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "protocol/p17.pb.h"
#include "tables/t_item_props_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_lv_exp_table.h"

namespace practice {
namespace {

constexpr int PROP = 3;
constexpr int EXP_POTION = 2;
constexpr int DEMO_POTIONS = 20;
constexpr int DEMO_HERO = 601003;

enum LevelUpResult { RAISED = 0, NO_SUCH_HERO = 1, TOO_FEW_POTIONS = 2, AT_CAP = 3, TOO_LITTLE_GOLD = 4 };

int64_t expOfLevel(const Player& player, int star, int level) {
    const auto* row = player.world.data.find(&tables::PartnerLvExp::star, star, &tables::PartnerLvExp::level, level);
    return row ? row->exp : 0;
}

/// Climbs level by level while the experience covers the next one; what the cap leaves over is lost.
void addExp(const Player& player, Hero& hero, int64_t exp) {
    const int cap = levelCap(player, hero);
    hero.exp += exp;
    while (hero.level < cap) {
        const int64_t need = expOfLevel(player, hero.star, hero.level + 1);
        if (need <= 0 || hero.exp < need) break;
        hero.exp -= need;
        ++hero.level;
    }
    if (hero.level >= cap) hero.exp = 0;
}

p17::sc_17007 levelUp(Player& player, const p17::cs_17003& request) {
    const Id64 id = Id64::from(request.id());
    Hero* hero = findHero(player, id);
    auto answer = [&](LevelUpResult result) {
        p17::sc_17007 reply;
        *reply.mutable_id() = request.id();
        reply.set_result(result);
        return reply;
    };
    if (!hero) return answer(NO_SUCH_HERO);
    if (hero->level >= levelCap(player, *hero)) return answer(AT_CAP);
    std::map<int, int64_t> potions;
    int64_t exp = 0;
    int64_t gold = 0;
    for (const auto& item : request.item()) {
        const auto* props = player.world.data.find(&tables::ItemProps::template_id, item.template_id());
        const auto* kind = player.world.data.find(&tables::ItemTemplate::template_id, item.template_id());
        if (!props || !kind || kind->category_id != PROP || kind->sub_category_id != EXP_POTION || item.amount() <= 0)
            return answer(TOO_FEW_POTIONS);
        potions[item.template_id()] += item.amount();
        exp += static_cast<int64_t>(props->use_quality.toNumber().value_or(0)) * item.amount();
        if (props->use_need.isList() && props->use_need.size() >= 2)
            gold += static_cast<int64_t>(props->use_need.at(2).toNumber().value_or(0)) * item.amount();
    }
    if (potions.empty()) return answer(TOO_FEW_POTIONS);
    for (const auto& [templateId, count] : potions) {
        if (countOf(player, templateId) < count) return answer(TOO_FEW_POTIONS);
    }
    if (countOf(player, GOLD) < gold) return answer(TOO_LITTLE_GOLD);
    for (const auto& [templateId, count] : potions) {
        if (!take(player, templateId, count)) return answer(TOO_FEW_POTIONS);
    }
    if (!take(player, GOLD, gold)) return answer(TOO_LITTLE_GOLD);
    addExp(player, *hero, exp);
    pushFighter(player, *hero);
    return answer(RAISED);
}

void furnishDemo(Player& player) {
    if (!player.isVeteran) return;
    for (const auto* kind : player.world.data.all<tables::ItemTemplate>()) {
        if (kind->category_id == PROP && kind->sub_category_id == EXP_POTION)
            give(player, kind->template_id, DEMO_POTIONS);
    }
    Hero& nearCap = addHero(player, DEMO_HERO, {.star = 1, .quality = 2, .level = 1});
    nearCap.level = levelCap(player, nearCap) - 1;
}

}  // namespace

void installHeroGrowth(World& world) {
    world.on(levelUp);
    world.hooks.created.add(furnishDemo);
}

}  // namespace practice
