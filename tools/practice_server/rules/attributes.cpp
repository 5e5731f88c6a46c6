/*
 * Turns a fighter into attributes and one power number. A growth row chosen by star and quality
 * gives the attributes at his level, training and the features' bonuses are added, and the sum is
 * weighed together with his skills. Control runs from baseAttributes through attributesOf to
 * weigh; the power of worn pieces joins after that, in powerOf. The protagonist and the heroes
 * part ways in their growth tables, in which skills count and in the use of magic attack. Nothing
 * is kept between calls, so a changed level or skill shows at the next one.
 */
#include "practice_server/rules/attributes.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/rules/equipment.h"
#include "practice_server/rules/heroes.h"
#include "tables/formula.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_star_quality_attr_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_player_growup_table.h"
#include "tables/t_player_star_quality_attr_table.h"
#include "tables/t_skill_template_table.h"

namespace practice {
namespace {

constexpr int PHYSICAL_ATTACK = 1;

// Rounds the level's share to a whole number before the constant is added, halves away from zero:
// level 15 at 2.5 a level gives 37.5, so 38, and with a constant of 100 the result is 138.
int grown(const Hero& fighter, double perLevel, int atLevelZero) {
    return static_cast<int>(std::lround(fighter.level * perLevel)) + atLevelZero;
}

// Works for both bonus tables, since their rows name these columns alike. The sum is built by
// position, so the order here must stay that of the fields in Attributes.
template <class BonusRow>
Attributes withBonus(Attributes sum, const BonusRow* bonus) {
    // A star and quality without a bonus row leave the growth as it is.
    if (!bonus) return sum;
    return {sum.patk + bonus->patk,
            sum.matk + bonus->matk,
            sum.pdef + bonus->pdef,
            sum.mdef + bonus->mdef,
            sum.hp + bonus->hp,
            sum.crit + bonus->crit,
            sum.critResistance + bonus->re_crit,
            sum.block + bonus->block,
            sum.blockBreak + bonus->re_block,
            sum.speed + bonus->speed};
}

// Growth depends on career, star and quality, the bonus on star and quality alone. No magic attack
// is set here, so what he has of it comes from training or from the features.
Attributes protagonistGrowth(const Player& player, const Hero& self) {
    using Growth = tables::PlayerGrowup;
    using Bonus = tables::PlayerStarQualityAttr;
    const Growth& row = player.world.data.get(&Growth::career, player.career, &Growth::star_lev, self.star,
                                              &Growth::quality, self.quality);
    return withBonus({.patk = grown(self, row.attack_ratio, row.attack_const),
                      .pdef = grown(self, row.pdef_ratio, row.pdef_const),
                      .mdef = grown(self, row.mdef_ratio, row.mdef_const),
                      .hp = grown(self, row.life_ratio, row.life_const),
                      .crit = grown(self, row.cri_ratio, row.cri_const),
                      .critResistance = grown(self, row.re_cri_ratio, row.re_cri_const),
                      .block = grown(self, row.block_ratio, row.block_const),
                      .blockBreak = grown(self, row.re_block_ratio, row.re_block_const),
                      .speed = grown(self, row.speed_ratio, row.speed_const)},
                     player.world.data.find(&Bonus::star, self.star, &Bonus::quality, self.quality));
}

// Both rows are looked up by the hero's template, star and quality. Unlike the protagonist's row,
// this one also has a magic attack.
Attributes heroGrowth(const Player& player, const Hero& hero) {
    using Growth = tables::PartnerGrowth;
    using Bonus = tables::PartnerStarQualityAttr;
    const Growth& row =
        player.world.data.get(&Growth::id, hero.templateId, &Growth::star, hero.star, &Growth::quality, hero.quality);
    return withBonus({.patk = grown(hero, row.patk, row.patk_const),
                      .matk = grown(hero, row.matk, row.matk_const),
                      .pdef = grown(hero, row.pdef, row.pdef_const),
                      .mdef = grown(hero, row.mdef, row.mdef_const),
                      .hp = grown(hero, row.hp, row.hp_const),
                      .crit = grown(hero, row.crit, row.crit_const),
                      .critResistance = grown(hero, row.re_crit, row.re_crit_const),
                      .block = grown(hero, row.block, row.block_const),
                      .blockBreak = grown(hero, row.re_block, row.re_block_const),
                      .speed = grown(hero, row.speed, row.speed_const)},
                     player.world.data.find(&Bonus::partner_id, hero.templateId, &Bonus::star, hero.star,
                                            &Bonus::quality, hero.quality));
}

/// The name of an attribute in a skill's power formula.
std::optional<int> valueNamed(std::string_view name, const Attributes& values, bool countsMagic) {
    if (name == "patk") return values.patk;
    // Zero and not nullopt, so that a formula which mentions magic attack can still be evaluated
    // for the protagonist, whose training may have given him some.
    if (name == "matk") return countsMagic ? values.matk : 0;
    if (name == "hp") return values.hp;
    if (name == "pdef") return values.pdef;
    if (name == "mdef") return values.mdef;
    if (name == "crit") return values.crit;
    if (name == "re_crit") return values.critResistance;
    if (name == "block") return values.block;
    if (name == "re_block") return values.blockBreak;
    // Speed is not among the names, so a formula that uses it ends in the exception of
    // boundFormula.
    return std::nullopt;
}

/// The formula with each attribute's name replaced by its value; a name that is no attribute throws.
std::string boundFormula(std::string_view formula, const Attributes& values, bool countsMagic) {
    std::string bound;
    for (std::size_t at = 0; at < formula.size();) {
        const auto isNameCharacter = [&](std::size_t i) { return std::isalpha(formula[i]) || formula[i] == '_'; };
        // Digits, operators, points and spaces are copied one by one; a run of letters and
        // underscores is taken whole as a name, so "re_crit" is not read as "crit".
        if (!isNameCharacter(at)) {
            bound += formula[at++];
            continue;
        }
        std::size_t end = at;
        while (end < formula.size() && isNameCharacter(end)) ++end;
        const auto value = valueNamed(formula.substr(at, end - at), values, countsMagic);
        if (!value) throw std::runtime_error("no attribute in the power formula " + std::string(formula));
        // The brackets keep a negative value a single operand. With patk 200 and hp 3000,
        // "patk*0.5+hp" becomes "(200)*0.5+(3000)", which skillPower reckons as 3100.
        bound += "(" + std::to_string(*value) + ")";
        at = end;
    }
    return bound;
}

/// As the client reckons it: a number as it stands, a formula over the attributes rounded half up, nothing else 0.
double skillPower(World& world, int skillId, const Attributes& values, bool countsMagic) {
    const auto* row = world.data.find(&tables::SkillTemplate::id, skillId);
    if (!row) return 0;
    const tables::Cell& estimate = row->estimate_calc;
    if (estimate.isText()) {
        return std::floor(tables::evaluateArithmetic(boundFormula(estimate.text(), values, countsMagic)) + 0.5);
    }
    // A plain number is not rounded here, unlike a formula's result; weigh rounds the whole sum
    // once.
    return estimate.toNumber().value_or(0);
}

/// The protagonist's skills count as they stand on his bar, a hero's all that he has learned.
std::vector<int> countedSkills(const Player& player, const Hero& fighter) {
    // Ids are not made unique: a skill that stands in two slots counts twice.
    std::vector<int> ids;
    if (fighter.isProtagonist()) {
        for (const int slot : player.skillBar) {
            // Zero marks an empty slot.
            if (slot != 0) ids.push_back(slot);
        }
    } else {
        for (const Skill& skill : fighter.skills) ids.push_back(skill.id);
    }
    return ids;
}

/// The protagonist fights with physical attack, a hero with that of his kind.
bool usesMagic(const Player& player, const Hero& fighter) {
    if (fighter.isProtagonist()) return false;
    const auto* kind = player.world.data.find(&tables::PartnerTemplate::id, fighter.templateId);
    // A hero whose template has no row counts as physical.
    return kind && kind->attack_type != PHYSICAL_ATTACK;
}

/// The client's weights of the attributes, and the power of the skills against them.
int weigh(const Player& player, const Attributes& values, const Hero& fighter) {
    const bool magic = usesMagic(player, fighter);
    // With attack 300, hp 900, both defences 60 and the four ratings 170 together, this is 100 +
    // 100 + 20 + 10 = 230 before skills. Speed has no weight. The divisors are doubles, so no
    // fraction is lost before the rounding at the end.
    double power = (magic ? values.matk : values.patk) / 3.0 + values.hp / 9.0 + (values.pdef + values.mdef) / 6.0 +
                   (values.crit + values.critResistance + values.block + values.blockBreak) / 17.0;
    for (const int skillId : countedSkills(player, fighter))
        power += skillPower(player.world, skillId, values, !fighter.isProtagonist());
    return static_cast<int>(std::floor(power + 0.5));
}

}  // namespace

Attributes baseAttributes(const Player& player, const Hero& fighter) {
    Attributes values = fighter.isProtagonist() ? protagonistGrowth(player, fighter) : heroGrowth(player, fighter);
    // Trained attack raises both kinds, whichever of them the fighter uses.
    values.patk += fighter.trained.attack;
    values.matk += fighter.trained.attack;
    values.pdef += fighter.trained.pdef;
    values.mdef += fighter.trained.mdef;
    values.hp += fighter.trained.hp;
    return values;
}

// The hook changes the values in place and runs after training, so features see the trained sums.
Attributes attributesOf(Player& player, const Hero& fighter) {
    Attributes values = baseAttributes(player, fighter);
    player.world.hooks.addBonuses(player, fighter, values);
    return values;
}

int basePower(Player& player, const Hero& fighter) {
    return weigh(player, attributesOf(player, fighter), fighter);
}

// Worn pieces are added as finished power and do not pass through the weights or the skill
// formulas.
int powerOf(Player& player, const Hero& fighter) {
    return basePower(player, fighter) + wornPower(player, fighter);
}

int teamPower(Player& player) {
    int power = 0;
    for (const Placement& placement : player.lineUps[DEFAULT_LINE_UP]) {
        // A placement whose fighter is not found adds nothing.
        if (const Hero* fighter = findFighter(player, placement.heroId)) power += powerOf(player, *fighter);
    }
    return power;
}

}  // namespace practice
