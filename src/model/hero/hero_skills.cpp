// The hero proxy's rules of skills and combined skills, and what giving a hero up returns.
#include <algorithm>
#include <cmath>

#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "tables/t_combine_skill_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_skill_template_table.h"
#include "tables/t_skill_template_table.h"

namespace gm::Hero {
namespace {

using tables::CombineSkill;
using tables::PartnerGrowth;

// Below this many active skills getHeroMinSkillLevel reports 0.
constexpr std::size_t FULL_SKILL_COUNT = 5;
constexpr int TOP_QUALITY = 5;

/// A column of the template's first growth row of that quality, whatever its star.
std::vector<int> skillsAt(int templateId, int quality, std::vector<int> PartnerGrowth::*column) {
    // The list is returned by value, so callers may cut it without touching the table; a missing
    // row gives an empty one.
    const PartnerGrowth* growth = tables::find(&PartnerGrowth::id, templateId, &PartnerGrowth::quality, quality);
    return growth ? growth->*column : std::vector<int>();
}

}  // namespace

const tables::SkillTemplate* HeroDataProxy::getSkillTemplateInfo(int skillId) const {
    return tables::find(&tables::SkillTemplate::id, skillId);
}

// Sorts the hero's own skill list in place, so the new order stays in the roster although the
// method is const, and then returns a copy.
std::vector<HeroSkill> HeroDataProxy::getHeroActiveSkillsByIndex(int index) const {
    const HeroPtr hero = heroAt(index);
    if (!hero) return {};
    const auto rowOf = [this](const HeroSkill& skill) { return getSkillTemplateInfo(skill.skill_id); };
    // Display order where every skill has a row, else the ids: comparing by whichever key a pair has is no order.
    const bool allKnown = std::ranges::all_of(hero->skills, rowOf);
    // rowOf is dereferenced only when allKnown has shown that each skill has a row. The stable
    // sort keeps skills with equal keys in their earlier order.
    std::ranges::stable_sort(
        hero->skills, {}, [&](const HeroSkill& skill) { return allKnown ? rowOf(skill)->show_index : skill.skill_id; });
    return hero->skills;
}

// Gives 0 both for a skill without experience and for one the hero does not have.
int HeroDataProxy::getHeroActiveSkillExp(int index, int skillId) const {
    for (const HeroSkill& skill : getHeroActiveSkillsByIndex(index)) {
        if (skill.skill_id == skillId) return skill.skill_exp;
    }
    return 0;
}

int HeroDataProxy::getHeroMinSkillLevel(Id64 id) const {
    const auto skills = getHeroActiveSkillsByIndex(getHeroIndexById(id).value_or(0));
    if (skills.size() < FULL_SKILL_COUNT) return 0;
    // Starting from the maximum lets the first skill set the value: levels 3, 5, 2, 4 and 4 give
    // 2.
    int lowest = MAX_SKILL_LEVEL;
    for (const HeroSkill& skill : skills) lowest = std::min(lowest, skillLevelOf(skill.skill_id));
    return lowest;
}

std::vector<int> HeroDataProxy::getHeroAllDisactiveSkillsByIndex(int index) const {
    const HeroPtr hero = heroAt(index);
    if (!hero) return {};
    // Taken from the top quality rather than the hero's own, so that skills which open only at a
    // later quality are listed too.
    const auto all = skillsAt(hero->templateId, TOP_QUALITY, &PartnerGrowth::skill_list);
    // Works by count, not by id: with 3 active skills and 5 in the list, positions 4 to 5 are
    // returned. This relies on skills opening in list order.
    return fw::slice(all, static_cast<int>(hero->skills.size()) + 1, static_cast<int>(all.size()));
}

// The row of a level holds the price of leaving it, so a skill at level 3 pays the row of level 3
// to reach 4. A missing row costs 0.
int HeroDataProxy::getSkillLevelUpCost(int star, int skillLevel) const {
    using Cost = tables::PartnerSkillTemplate;
    const Cost* cost = tables::find(&Cost::partner_star, star, &Cost::level, skillLevel);
    return cost ? cost->soul_num : 0;
}

bool HeroDataProxy::isHeroSkillCanLevelup(int index, int skillId) const {
    const HeroPtr hero = heroAt(index);
    const tables::SkillTemplate* skill = getSkillTemplateInfo(skillId);
    if (!hero || !skill || skill->level >= MAX_SKILL_LEVEL) return false;
    return getSkillLevelUpCost(hero->star, skill->level) <= Util::getCharacterVO().soul();
}

bool HeroDataProxy::canHeroUpgradeSkill(Id64 id) const {
    // An id outside the roster becomes index 0, while roster indexes start at 1.
    const int index = getHeroIndexById(id).value_or(0);
    return std::ranges::any_of(getHeroActiveSkillsByIndex(index),
                               [&](const HeroSkill& skill) { return isHeroSkillCanLevelup(index, skill.skill_id); });
}

const CombineSkill* HeroDataProxy::getHeroPalInfo(int templateId) const {
    return tables::find(&CombineSkill::partner_id, templateId);
}

// The reverse of getHeroPalInfo: it scans the combinations for one that lists this template as a
// partner and returns the first, or null.
const CombineSkill* HeroDataProxy::getHeroPalOwner(int templateId) const {
    for (const CombineSkill* combination : tables::all<CombineSkill>()) {
        for (const auto& partner : combination->partner_list) {
            if (partner.partner_id == templateId) return combination;
        }
    }
    return nullptr;
}

// Each answer pairs the state with the skill template at the other end of the replacement. The
// active column is searched first, so it wins if a template stands in both; a skill in neither
// gets the default state.
CombineSkillState HeroDataProxy::getPalCombineSkillState(int skillId) const {
    const int templateId = skillTemplateOf(skillId);
    if (const auto* row = tables::find(&CombineSkill::skill_template_id, templateId))
        return {COMBINE_STATE::ACTIVE, row->replace_templateId};
    if (const auto* row = tables::find(&CombineSkill::replace_templateId, templateId))
        return {COMBINE_STATE::DISACTIVE, row->skill_template_id};
    return {};
}

int HeroDataProxy::getHeroSoul(int star, int quality, int level, const std::vector<HeroSkill>& skills) const {
    // The integer division drops the level to a full ten. Star 3, quality 1 and level 27 give 9 *
    // 1 * 100 + 20 = 920.
    double soul = std::pow(star, 2) * std::pow(quality, 1.7) * 100 + level / 10 * 10;
    for (const HeroSkill& skill : skills) {
        const tables::SkillTemplate* row = getSkillTemplateInfo(skill.skill_id);
        // Adds back the price of each level already passed, at the given star: a skill at level 4
        // adds the costs of levels 1, 2 and 3, and one at level 1 adds nothing. A skill without a
        // row is skipped.
        for (int passed = 1; row && passed < row->level; ++passed) soul += getSkillLevelUpCost(star, passed);
    }
    return fw::toInt(soul);
}

int HeroDataProxy::getHeroEssenceById(Id64 id) const {
    return getHeroEssenceByIndex(getHeroIndexById(id).value_or(0));
}

int HeroDataProxy::getHeroEssenceByIndex(int index) const {
    const TrainAttribute trained = field(index, &HeroVO::trainAttr).value_or(TrainAttribute());
    // Fractions are summed before the conversion, so small gains count together: 15 hp and 5
    // attack give 0.5 + 0.5 = 1. With 60 hp, 30 attack, 12 pdef and 6 mdef the result is 2 + 3 + 2
    // + 1 = 8.
    return fw::toInt(trained.hp / 30.0 + trained.attack / 10.0 + trained.pdef / 6.0 + trained.mdef / 6.0);
}

}  // namespace gm::Hero
