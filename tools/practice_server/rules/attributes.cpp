#include "practice_server/rules/attributes.h"

#include <cmath>

#include "practice_server/core/world.h"
#include "practice_server/rules/heroes.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_star_quality_attr_table.h"
#include "tables/t_player_growup_table.h"
#include "tables/t_player_star_quality_attr_table.h"

namespace practice {
namespace {

constexpr int POWER_OF_A_SKILL_LEVEL = 20;

int grown(const Hero& fighter, double perLevel, int atLevelZero) {
    return static_cast<int>(std::lround(fighter.level * perLevel)) + atLevelZero;
}

template <class BonusRow>
Attributes withBonus(Attributes sum, const BonusRow* bonus) {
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

/// The client's weights, with a flat share for each skill level.
int weigh(const Attributes& values, const Hero& fighter) {
    double power = std::max(values.patk, values.matk) / 3.0 + values.hp / 9.0 + (values.pdef + values.mdef) / 6.0 +
                   (values.crit + values.critResistance + values.block + values.blockBreak) / 17.0;
    for (const Skill& skill : fighter.skills) power += skill.level() * POWER_OF_A_SKILL_LEVEL;
    return static_cast<int>(std::lround(power));
}

}  // namespace

Attributes baseAttributes(const Player& player, const Hero& fighter) {
    Attributes values = fighter.isProtagonist() ? protagonistGrowth(player, fighter) : heroGrowth(player, fighter);
    values.patk += fighter.trained.attack;
    values.matk += fighter.trained.attack;
    values.pdef += fighter.trained.pdef;
    values.mdef += fighter.trained.mdef;
    values.hp += fighter.trained.hp;
    return values;
}

Attributes attributesOf(Player& player, const Hero& fighter) {
    Attributes values = baseAttributes(player, fighter);
    player.world.hooks.addBonuses(player, fighter, values);
    return values;
}

int basePower(const Player& player, const Hero& fighter) {
    return weigh(baseAttributes(player, fighter), fighter);
}

int powerOf(Player& player, const Hero& fighter) {
    return weigh(attributesOf(player, fighter), fighter);
}

int teamPower(Player& player) {
    int power = 0;
    for (const Placement& placement : player.lineUps[DEFAULT_LINE_UP]) {
        if (const Hero* fighter = findFighter(player, placement.heroId)) power += powerOf(player, *fighter);
    }
    return power;
}

}  // namespace practice
