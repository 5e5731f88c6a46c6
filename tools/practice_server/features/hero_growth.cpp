// Raising heroes on the hero screen: feeding experience potions, evolving, raising the protagonist's skills and
// loading his skill bar; and the demo account's potions, evolution stones, a hero one level below its cap and purple
// spares, one of them bound by a contract.
#include <algorithm>
#include <map>
#include <optional>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/progress.h"
#include "protocol/p17.pb.h"
#include "tables/t_hero_upgrade_table.h"
#include "tables/t_item_props_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_lv_exp_table.h"
#include "tables/t_partner_lv_table.h"
#include "tables/t_player_skill_template_table.h"

namespace practice {
namespace {

constexpr int PROP = 3;
constexpr int EXP_POTION = 2;
constexpr int DEMO_POTIONS = 20;
constexpr int DEMO_HERO = 601003;
constexpr int BOUND_HERO = 601002;  ///< whom the protagonist's first contract binds

constexpr int PROTAGONIST_ROWS = 1;
constexpr int MATERIAL_QUALITY = 4;
constexpr int QUALITY_VALUE = 32;
constexpr int STAR_VALUE = 33;
constexpr int SKILL_POINTS_A_STEP = 2;
constexpr int DEMO_STONES = 60;
constexpr int DEMO_SKILL_POINTS = 30;

enum EvolveResult { EVOLVED = 0, NO_FIGHTER = 1, MATERIAL_SHORT = 2, NO_STEP = 3, LEVEL_LOW = 4, STAR_STUCK = 5 };

enum SkillResult { RAISED_SKILL = 0, LEVEL_SHORT = 1, PREREQUISITE_SHORT = 3, POINTS_SHORT = 4 };
enum BarResult { PLACED = 0, BAD_POSITION = 1, NOT_OWNED = 3 };
constexpr int FIRST_FREE_POSITION = 3;
constexpr int FREE_POSITIONS_LEVEL = 35;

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

bool isPlacedAnywhere(const Player& player, Id64 id) {
    for (const auto& lineUp : player.lineUps) {
        for (const Placement& placement : lineUp) {
            if (placement.heroId == id) return true;
        }
    }
    return false;
}

/// The one material hero that a `partner` tuple (template or 0, star, quality, level) asks for, if it qualifies.
Hero* materialHero(Player& player, const p17::cs_17010& request, Id64 evolving, const std::vector<int>& tuple) {
    if (request.materials_size() != 1 || tuple.size() < 4) return nullptr;
    Hero* hero = findHero(player, Id64::from(request.materials(0)));
    if (!hero || hero->id == evolving || isPlacedAnywhere(player, hero->id)) return nullptr;
    if (!hero->contracts.empty() || !hero->contractOwner.isZero()) return nullptr;
    if (tuple[0] != 0 && hero->templateId != tuple[0]) return nullptr;
    if (hero->star != tuple[1] || hero->quality != MATERIAL_QUALITY || hero->level < tuple[3]) return nullptr;
    return hero;
}

/// What a step of evolution takes: items and fragments from the bag, and the material hero where it names one.
struct Materials {
    std::vector<Goods> cost;
    Hero* hero = nullptr;
};

/// None where the player lacks any of them.
std::optional<Materials> materialsFor(Player& player, const p17::cs_17010& request, const Hero& fighter,
                                      const tables::HeroUpgrade& step) {
    Materials materials;
    for (const auto& group : fighter.isProtagonist() ? step.user_mat_list : step.partner_mat_list) {
        for (const auto& need : group) {
            for (const auto& tuple : need.value) {
                if (need.name == "item" || need.name == "adv_fragment") {
                    if (tuple.size() < 2) return std::nullopt;
                    const int what = need.name == "item" ? tuple[0] : static_cast<int>(ADVANCED_FRAGMENTS);
                    if (countOf(player, what) < tuple[1]) return std::nullopt;
                    materials.cost.push_back({what, tuple[1]});
                } else if (!(materials.hero = materialHero(player, request, fighter.id, tuple))) {
                    return std::nullopt;
                }
            }
        }
    }
    return materials;
}

p17::sc_17011 evolve(Player& player, const p17::cs_17010& request) {
    p17::sc_17011 answer;
    *answer.mutable_id() = request.id();
    const auto refuse = [&](EvolveResult result) {
        answer.set_result(result);
        return answer;
    };
    Hero* fighter = findFighter(player, Id64::from(request.id()));
    if (!fighter) return refuse(NO_FIGHTER);
    const bool protagonist = fighter->isProtagonist();
    using Row = tables::HeroUpgrade;
    const Row* step = player.world.data.find(&Row::req_user, protagonist ? PROTAGONIST_ROWS : fighter->templateId,
                                             &Row::star, fighter->star, &Row::quality, fighter->quality);
    if (!step) return refuse(NO_STEP);
    if (fighter->level < (protagonist ? step->user_req_level : step->partner_req_level)) return refuse(LEVEL_LOW);
    if (step->to_star > fighter->star &&
        !player.world.data.find(&tables::PartnerLv::star, step->to_star, &tables::PartnerLv::quality, step->to_quality))
        return refuse(STAR_STUCK);
    const std::optional<Materials> materials = materialsFor(player, request, *fighter, *step);
    if (!materials || !take(player, materials->cost)) return refuse(MATERIAL_SHORT);
    if (materials->hero) removeHero(player, materials->hero->id);
    const bool starUp = step->to_star > fighter->star;
    fighter->star = step->to_star;
    fighter->quality = step->to_quality;
    if (protagonist) {
        pushValue(player, QUALITY_VALUE, fighter->quality);
        pushValue(player, STAR_VALUE, fighter->star);
        give(player, SKILL_POINTS, SKILL_POINTS_A_STEP * (starUp ? 2 : 1));
    } else {
        grantSkills(player, *fighter);
    }
    pushFighter(player, *fighter);
    answer.set_result(EVOLVED);
    answer.set_to_star(fighter->star);
    answer.set_to_quality(fighter->quality);
    return answer;
}

Skill* ownedSkillOf(Player& player, int templateId) {
    for (Skill& skill : player.self.skills) {
        if (skill.id / 100 == templateId) return &skill;
    }
    return nullptr;
}

bool meets(Player& player, int templateId, int level) {
    if (templateId == 0) return true;
    const Skill* skill = ownedSkillOf(player, templateId);
    return skill && skill->level() >= level;
}

/// Raises an owned skill by one level. The answer goes before the skill list that shows the new level.
void raiseSkill(Player& player, const p17::cs_17012& request) {
    p17::sc_17012 answer;
    const auto finish = [&](SkillResult result) {
        answer.set_result(result);
        player.send(answer);
    };
    using Step = tables::PlayerSkillTemplate;
    const Step* step = player.world.data.find(&Step::id, request.skill_id());
    Skill* owned = ownedSkillOf(player, request.skill_id() / 100);
    if (!step || !owned || owned->id + 1 != request.skill_id()) return finish(PREREQUISITE_SHORT);
    if (player.level() < step->req_level) return finish(LEVEL_SHORT);
    if (!meets(player, step->req_per_skill_1, step->req_per_skill_lv_1) ||
        !meets(player, step->req_per_skill_2, step->req_per_skill_lv_2) ||
        (step->req_task != 0 && !hasFinishedMainTask(player, step->req_task)))
        return finish(PREREQUISITE_SHORT);
    if (!take(player, SKILL_POINTS, step->skill_point)) return finish(POINTS_SHORT);
    owned->id = request.skill_id();
    for (int& slot : player.skillBar) {
        if (slot / 100 == request.skill_id() / 100) slot = request.skill_id();
    }
    finish(RAISED_SKILL);
    player.world.hooks.deedDone(player, "mx_skill_upgrade", 0);
    player.send(skillsOf(player));
    pushFighter(player, player.self);
}

/// The skills carried in the free positions, packed from the first of them in ascending id, as the client expects
/// them when it asks for a position: a skill taken up goes in at the position asked for and those after it move on.
std::vector<int> carriedSkills(const Player& player) {
    std::vector<int> carried;
    for (size_t at = FIRST_FREE_POSITION - 1; at < player.skillBar.size(); ++at) {
        if (player.skillBar[at] != 0) carried.push_back(player.skillBar[at]);
    }
    return carried;
}

void setCarriedSkills(Player& player, const std::vector<int>& carried) {
    for (size_t at = FIRST_FREE_POSITION - 1, next = 0; at < player.skillBar.size(); ++at, ++next) {
        player.skillBar[at] = next < carried.size() ? carried[next] : 0;
    }
}

/// Positions 3 to 5 open at level 35; a skill stands in one position at most, and a full bar takes no other.
void placeSkill(Player& player, const p17::cs_17016& request) {
    p17::sc_17016 answer;
    const auto finish = [&](BarResult result) {
        answer.set_result(result);
        player.send(answer);
        if (result != PLACED) return;
        player.send(skillsOf(player));
        pushFighter(player, player.self);  // the protagonist's power counts the skills on his bar
    };
    const int position = request.position();
    const int skillId = request.skill_id();
    const bool freeToChange = position >= FIRST_FREE_POSITION && position <= static_cast<int>(player.skillBar.size());
    if (!freeToChange || player.level() < FREE_POSITIONS_LEVEL) return finish(BAD_POSITION);
    if (skillId == 0) {
        player.skillBar[static_cast<size_t>(position - 1)] = 0;
        setCarriedSkills(player, carriedSkills(player));
        return finish(PLACED);
    }
    if (!std::ranges::any_of(player.self.skills, [&](const Skill& s) { return s.id == skillId; }))
        return finish(NOT_OWNED);
    if (std::find(player.skillBar.begin(), player.skillBar.begin() + FIRST_FREE_POSITION - 1, skillId) !=
        player.skillBar.begin() + FIRST_FREE_POSITION - 1)
        return finish(BAD_POSITION);
    std::vector<int> carried = carriedSkills(player);
    std::erase(carried, skillId);
    if (carried.size() + FIRST_FREE_POSITION > player.skillBar.size()) return finish(BAD_POSITION);
    const auto at = std::min<size_t>(static_cast<size_t>(position - FIRST_FREE_POSITION), carried.size());
    carried.insert(carried.begin() + static_cast<std::ptrdiff_t>(at), skillId);
    setCarriedSkills(player, carried);
    finish(PLACED);
}

void furnishDemo(Player& player) {
    if (!player.isVeteran) return;
    for (const auto* kind : player.world.data.all<tables::ItemTemplate>()) {
        if (kind->category_id == PROP && kind->sub_category_id == EXP_POTION)
            give(player, kind->template_id, DEMO_POTIONS);
    }
    Hero& nearCap = addHero(player, DEMO_HERO, {.star = 1, .quality = 2, .level = 1});
    nearCap.level = levelCap(player, nearCap) - 1;
    // The stones of the first two stars, and two purple spares to feed the quality steps that take a hero.
    for (const int stone : {317001, 317002, 316001}) give(player, stone, DEMO_STONES);
    give(player, ADVANCED_FRAGMENTS, DEMO_STONES);
    give(player, SKILL_POINTS, DEMO_SKILL_POINTS);
    for (int spare = 0; spare < 2; ++spare) {
        addHero(player, DEMO_HERO, {.star = 1, .quality = MATERIAL_QUALITY, .level = 30});
    }
    // One whose next step raises its star.
    addHero(player, DEMO_HERO, {.star = 1, .quality = 5, .level = 40});
    // A purple one of the grade that the protagonist's first contract binds, which evolution cannot take for material.
    addHero(player, BOUND_HERO, {.star = 1, .quality = MATERIAL_QUALITY, .level = 35});
}

}  // namespace

void installHeroGrowth(World& world) {
    world.on(levelUp);
    world.on(evolve);
    world.on(raiseSkill);
    world.on(placeSkill);
    world.hooks.created.add(furnishDemo);
}

}  // namespace practice
