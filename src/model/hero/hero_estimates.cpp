// The hero proxy's previews of attributes and power.
#include "framework/util/math.h"
#include "model/core/context.h"
#include "model/hero/hero_data_proxy.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_star_quality_attr_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_skill_template_table.h"

namespace gm::Hero {
namespace {

using Values = Context::FormulaValues;
using Growth = tables::PartnerGrowth;
using Bonus = tables::PartnerStarQualityAttr;

/// Where one attribute stands in each record.
struct Columns {
    // Null in SPEED, so that row must stay out of eachAttribute, which writes through this
    // pointer.
    double Values::*value;
    int BattleAttribute::*current;
    double Growth::*perLevel;
    int Growth::*constant;
    int Bonus::*bonus;
};

// Each row must name the same attribute in all its columns. The types agree from row to row, so a
// mixed-up row would compile and give wrong figures.
constexpr Columns ATTRIBUTES[] = {
    {&Values::patk, &BattleAttribute::patk, &Growth::patk, &Growth::patk_const, &Bonus::patk},
    {&Values::matk, &BattleAttribute::matk, &Growth::matk, &Growth::matk_const, &Bonus::matk},
    {&Values::hp, &BattleAttribute::hp, &Growth::hp, &Growth::hp_const, &Bonus::hp},
    {&Values::pdef, &BattleAttribute::pdef, &Growth::pdef, &Growth::pdef_const, &Bonus::pdef},
    {&Values::mdef, &BattleAttribute::mdef, &Growth::mdef, &Growth::mdef_const, &Bonus::mdef},
    {&Values::cri, &BattleAttribute::cri, &Growth::crit, &Growth::crit_const, &Bonus::crit},
    {&Values::rcri, &BattleAttribute::re_cri, &Growth::re_crit, &Growth::re_crit_const, &Bonus::re_crit},
    {&Values::block, &BattleAttribute::block, &Growth::block, &Growth::block_const, &Bonus::block},
    {&Values::rblock, &BattleAttribute::re_block, &Growth::re_block, &Growth::re_block_const, &Bonus::re_block}};
constexpr Columns SPEED = {nullptr, &BattleAttribute::speed, &Growth::speed, &Growth::speed_const, &Bonus::speed};

// Calls the function once for each row of ATTRIBUTES and stores the result under that row's
// attribute, so the callers write their formula only once.
template <class ValueOf>
Values eachAttribute(ValueOf valueOf) {
    Values values;
    for (const Columns& attribute : ATTRIBUTES) values.*attribute.value = valueOf(attribute);
    return values;
}

int rounded(double value) {
    return fw::toInt(fw::round(value));
}

// With no gains these are the hero's present attributes. Each gain is rounded before it is added:
// 100 with a gain of 2.6 becomes 103.
Values raised(const HeroVO& hero, const Values& gains = {}) {
    return eachAttribute(
        [&](const Columns& each) { return hero.attribute.*each.current + fw::round(gains.*each.value); });
}

/// Nothing when a skill has no row.
std::optional<double> skillPower(const std::vector<int>& skillIds, const Values& values) {
    double sum = 0;
    for (const int skillId : skillIds) {
        // One unknown skill voids the whole sum instead of counting as 0, while an empty list
        // gives a valid 0.
        if (!tables::find(&tables::SkillTemplate::id, skillId)) return std::nullopt;
        sum += Context::getSkillEstimate(skillId, values);
    }
    return sum;
}

std::optional<double> learnedPower(const HeroVO& hero, const Values& gains = {}) {
    std::vector<int> skillIds;
    for (const HeroSkill& skill : hero.skills) skillIds.push_back(skill.skill_id);
    return skillPower(skillIds, raised(hero, gains));
}

// Only the attack of the template's own kind counts, and rounding comes once, at the end. Attack
// 300, hp 900, pdef and mdef 60 each, the four smaller values 17 together and a skill part of 50
// give 100 + 100 + 10 + 10 + 1 + 50 = 271.
int weightedPower(const tables::PartnerTemplate& kind, const Values& values, double skillPart) {
    const double attack = attacksPhysically(&kind) ? values.patk : values.matk;
    return rounded(attack / 3 + values.hp / 9 + values.pdef / 6 + values.mdef / 6 +
                   (values.cri + values.rcri + values.block + values.rblock) / 17 + skillPart);
}

// A mended fault: the power gain is the power at the raised attributes less the power now, each rounded as the hero's
// power is. The weighted gains rounded once missed the power the hero then had by one, up or down, at most levels.
std::optional<AttributeGains> summarize(const HeroVO& hero, const Values& gains, double newSkillPower = 0,
                                        double speed = 0) {
    const auto before = learnedPower(hero);
    if (!before || !hero.abilitytpl) return std::nullopt;
    // The second sum can be read without a test: it covers the same skills as the first, and gains
    // do not affect whether a skill has a row. The new skill's power enters only here, so all of
    // it counts as gain.
    const double after = newSkillPower + *learnedPower(hero, gains);
    // Powers of 100.4 and 101.6 show as 100 and 102, a gain of 2, where the bare difference of 1.2
    // would round to 1.
    const int powerGain = weightedPower(*hero.abilitytpl, raised(hero, gains), after) -
                          weightedPower(*hero.abilitytpl, raised(hero), *before);
    return AttributeGains{.patk = rounded(gains.patk),
                          .matk = rounded(gains.matk),
                          .hp = rounded(gains.hp),
                          .estimate = powerGain,
                          .pdef = rounded(gains.pdef),
                          .mdef = rounded(gains.mdef),
                          .speed = rounded(speed)};
}

// The star comes before the quality here, the reverse of getHeroAttributeUp. Both are whole
// numbers, so swapped arguments would compile.
const Bonus* bonusOf(int templateId, int star, int quality) {
    return tables::find(&Bonus::partner_id, templateId, &Bonus::star, star, &Bonus::quality, quality);
}

}  // namespace

std::optional<AttributeGains> HeroDataProxy::getHeroAttributeUpByLevelUp(int index, int targetLevel) const {
    const HeroPtr hero = heroAt(index);
    const Growth* growth = getHeroAttributeUpByIndex(index);
    // The hero itself is not tested, so the growth row must be null whenever the hero is. A target
    // below the present level gives negative gains.
    if (!growth || targetLevel == hero->level) return std::nullopt;
    // A hero's attribute is its level times the growth, rounded half up: the gain is the difference of two such
    // values, which the gain of the levels rounded by itself may miss by one.
    const auto grownAt = [&](double level, const Columns& each) { return fw::round(level * growth->*each.perLevel); };
    // With a growth of 1.3, going from level 1 to 2 gives 3 - 1 = 2, not the 1 that 1.3 rounds to.
    return summarize(*hero, eachAttribute([&](const Columns& each) {
        return grownAt(targetLevel, each) - grownAt(hero->level, each);
    }));
}

std::optional<AttributeGains> HeroDataProxy::getHeroAttributeUpByEvolute(int index, int quality, int star) const {
    const HeroPtr hero = heroAt(index);
    if (!hero) return std::nullopt;
    const Growth* pre = getHeroAttributeUpByIndex(index);
    const Growth* post = getHeroAttributeUp(hero->templateId, quality, star);
    const Bonus* preBonus = bonusOf(hero->templateId, hero->star, hero->quality);
    const Bonus* postBonus = bonusOf(hero->templateId, star, quality);
    // The gains are differences between two grades, so a row missing on either side leaves no
    // preview at all.
    if (!pre || !post || !preBonus || !postBonus) return std::nullopt;

    // The growth difference counts once per level, the other two once. At level 10, growth from 2
    // to 2.5, a constant from 5 to 8 and a bonus from 10 to 14 give 5 + 3 + 4 = 12.
    const auto gainOf = [&](const Columns& each) {
        return hero->level * (post->*each.perLevel - pre->*each.perLevel) +
               (post->*each.constant - pre->*each.constant) + (postBonus->*each.bonus - preBonus->*each.bonus);
    };
    const Values gains = eachAttribute(gainOf);
    // The first skill shown on the row of the present grade is valued at the raised attributes.
    // The 0 becomes an optional that holds 0, not an empty one, so an evolution without a new
    // skill still gets its preview.
    const auto newSkill =
        pre->show_skill_list.empty() ? 0 : skillPower({pre->show_skill_list[0]}, raised(*hero, gains));
    // SPEED may be passed because gainOf does not touch the null value column.
    return newSkill ? summarize(*hero, gains, fw::round(*newSkill), gainOf(SPEED)) : std::nullopt;
}

std::optional<int> HeroDataProxy::getTemplateHeroFight(int templateId, int quality, std::optional<int> star) const {
    const tables::PartnerTemplate* kind = getHeroInfoByTemplateId(templateId);
    // The template's own star is read only once the template is known to exist; an unknown one
    // leaves the growth row null.
    const Growth* growth = kind ? getHeroAttributeUp(templateId, quality, star.value_or(kind->star)) : nullptr;
    if (!growth) return std::nullopt;
    // At level 1 the growth counts once. The sums stay unrounded until weightedPower rounds the
    // total.
    const Values values =
        eachAttribute([&](const Columns& each) { return growth->*each.perLevel + growth->*each.constant; });
    const auto skillPart = skillPower(growth->skill_list, values);
    return skillPart ? std::optional(weightedPower(*kind, values, *skillPart)) : std::nullopt;
}

}  // namespace gm::Hero
