// The rules of the player's evolution and skills.
#include <algorithm>

#include "framework/util/math.h"
#include "model/core/character_data_proxy.h"
#include "model/core/context.h"
#include "model/core/feature_links.h"
#include "model/core/route.h"
#include "model/core/unlocks.h"
#include "model/core/world_status.h"
#include "tables/t_hero_upgrade_table.h"
#include "tables/t_player_growup_table.h"
#include "tables/t_player_skill_template_table.h"
#include "tables/t_player_star_quality_attr_table.h"
#include "tables/t_skill_template_table.h"

namespace gm::Character {
namespace {

using Context::FormulaValues;
using tables::HeroUpgrade;
using tables::PlayerGrowup;
using tables::PlayerSkillTemplate;
using tables::PlayerStarQualityAttr;
using tables::SkillTemplate;

/// The skills that the skill panel lists have a show index up to this.
constexpr int LAST_SHOWN_SKILL = 6;

/// The next evolution, if the feature is open and the player has the level for it.
const HeroUpgrade* reachedEvolution(const CharacterVO& player) {
    constexpr int PLAYER_ROWS = 1;
    // Null stands for three cases that callers cannot tell apart: the feature is closed, no step
    // leads on from the present star and quality, or the level is too low.
    if (!Util::isSystemOpened(SYSTEM_ID::EVOLUTION)) return nullptr;
    const HeroUpgrade* row = tables::find(&HeroUpgrade::req_user, PLAYER_ROWS, &HeroUpgrade::star, player.starLevel,
                                          &HeroUpgrade::quality, player.quality);
    return row && row->user_req_level <= player.level() ? row : nullptr;
}

/// Takes a hero of exactly that {template, quality, level} off the list.
bool takeHero(HeroList& spare, const std::vector<int>& need) {
    // The match is exact, so a better hero does not serve: a need of {1001, 2, 1} rejects template
    // 1001 at quality 2 and level 5. A need without exactly three numbers matches no hero.
    const auto hero = std::ranges::find_if(spare, [&](const HeroPtr& each) {
        return need == std::vector{each->templateId, each->quality, each->level};
    });
    if (hero == spare.end()) return false;
    // Removing the hero keeps it from paying twice: two equal needs take two such heroes.
    spare.erase(hero);
    return true;
}

bool hasMaterials(const CharacterVO& player, const HeroUpgrade& evolution) {
    // A copy of the list, so that takeHero can strike heroes off without touching the player's
    // own. The heroes themselves are shared, not copied, and must not be changed here.
    HeroList spare(player.heroes().begin(), player.heroes().end());
    for (const auto& group : evolution.user_mat_list) {
        for (const auto& [kind, needs] : group) {
            for (const std::vector<int>& need : needs) {
                const bool met =
                    kind == "item" ? featureLinks().itemAmount(need.at(0)) >= need.at(1) : takeHero(spare, need);
                if (!met) return false;
            }
        }
    }
    return true;
}

bool meetsPrerequisite(const CharacterVO& player, int templateId, int level) {
    // A template and level that form no known skill stand for "no prerequisite", which is how a
    // step leaves one of its two requirements unused.
    if (!tables::find(&SkillTemplate::id, makeSkillId(templateId, level))) return true;
    // A higher level of the same skill also serves: level 5 meets a requirement of 3.
    return std::ranges::any_of(player.skills, [&](int skillId) {
        return skillTemplateOf(skillId) == templateId && skillLevelOf(skillId) >= level;
    });
}

const PlayerStarQualityAttr& gradeOf(int star, int quality) {
    return tables::get(&PlayerStarQualityAttr::star, star, &PlayerStarQualityAttr::quality, quality);
}

/// What the player's attributes gain from one star level and quality to another; not rounded.
FormulaValues attributeGains(const CharacterVO& player, int toStar, int toQuality) {
    // Throws when the table has no row, unlike getCharacterAttribute, which returns null. The
    // target star and quality must therefore exist in both the growth and the grade table.
    const auto growthOf = [&](int star, int quality) -> const PlayerGrowup& {
        return tables::get(&PlayerGrowup::career, player.career, &PlayerGrowup::star_lev, star, &PlayerGrowup::quality,
                           quality);
    };
    const PlayerGrowup& before = growthOf(player.starLevel, player.quality);
    const PlayerGrowup& after = growthOf(toStar, toQuality);
    const PlayerStarQualityAttr& oldGrade = gradeOf(player.starLevel, player.quality);
    const PlayerStarQualityAttr& newGrade = gradeOf(toStar, toQuality);
    const auto gain = [&](auto ratio, auto constant, auto bonus) {
        // Only the ratio part scales with the level. At level 50, a ratio from 10 to 12, a
        // constant from 100 to 150 and a grade bonus from 30 to 45 give 50 * 2 + 50 + 15 = 165.
        return player.level() * (after.*ratio - before.*ratio) + (after.*constant - before.*constant) +
               (newGrade.*bonus - oldGrade.*bonus);
    };
    using Growth = PlayerGrowup;
    using Grade = PlayerStarQualityAttr;
    return {.patk = gain(&Growth::attack_ratio, &Growth::attack_const, &Grade::patk),
            .hp = gain(&Growth::life_ratio, &Growth::life_const, &Grade::hp),
            .pdef = gain(&Growth::pdef_ratio, &Growth::pdef_const, &Grade::pdef),
            .mdef = gain(&Growth::mdef_ratio, &Growth::mdef_const, &Grade::mdef),
            .cri = gain(&Growth::cri_ratio, &Growth::cri_const, &Grade::crit),
            .rcri = gain(&Growth::re_cri_ratio, &Growth::re_cri_const, &Grade::re_crit),
            .block = gain(&Growth::block_ratio, &Growth::block_const, &Grade::block),
            .rblock = gain(&Growth::re_block_ratio, &Growth::re_block_const, &Grade::re_block)};
}

/// The power of some skills, were the player's attributes higher by `gains`. Magic attack never counts.
double skillPower(const std::vector<int>& skillIds, const BattleAttribute& now, const FormulaValues& gains = {}) {
    // Each gain is rounded by itself before it is added, so a skill is rated on whole gains. With
    // no gains given, the values are the present attributes.
    const FormulaValues values{.patk = now.patk + fw::round(gains.patk),
                               .hp = now.hp + fw::round(gains.hp),
                               .pdef = now.pdef + fw::round(gains.pdef),
                               .mdef = now.mdef + fw::round(gains.mdef),
                               .cri = now.cri + fw::round(gains.cri),
                               .rcri = now.re_cri + fw::round(gains.rcri),
                               .block = now.block + fw::round(gains.block),
                               .rblock = now.re_block + fw::round(gains.rblock)};
    double power = 0;
    for (const int skillId : skillIds) power += Context::getSkillEstimate(skillId, values);
    return power;
}

int rounded(double value) {
    return fw::toInt(fw::round(value));
}

}  // namespace

const PlayerGrowup* CharacterDataProxy::getCharacterLevelUpAttribute() const {
    return getCharacterAttribute(_player.starLevel, _player.quality);
}

const PlayerGrowup* CharacterDataProxy::getCharacterAttribute(int star, int quality) const {
    return tables::find(&PlayerGrowup::career, _player.career, &PlayerGrowup::star_lev, star, &PlayerGrowup::quality,
                        quality);
}

Evolution CharacterDataProxy::isCharacterCanEvolute() const {
    const HeroUpgrade* next = reachedEvolution(_player);
    if (!next) return {};
    // Once the level is reached the kind is set even if materials are missing, so a result can be
    // not possible and still name the step. A step from star 2 to star 3 is STAR_UP; one that
    // stays at star 2 is EVOLVE.
    return {hasMaterials(_player, *next),
            next->to_star > _player.starLevel ? Evolution::Kind::STAR_UP : Evolution::Kind::EVOLVE};
}

bool CharacterDataProxy::isCharacterReachEvoluteLevel() const {
    // Leaves the materials out, so it can be true while isCharacterCanEvolute reports the step as
    // not possible.
    return reachedEvolution(_player) != nullptr;
}

EvolutionGains CharacterDataProxy::getAttributeUpByEvolute(int toStar, int toQuality) const {
    const FormulaValues gains = attributeGains(_player, toStar, toQuality);
    // Rates the same equipped skills with and without the gains; the difference is what the
    // evolution adds through them.
    const double skillGain = skillPower(getEquipSkillList(), _player.attribute, gains) - getEquipSKillEstimate();
    // Uses the unrounded gains and rounds once at the end. Attack 30, hp 90, both defences 12, the
    // last four 17 together and no skill gain make 10 + 10 + 4 + 1 = 25.
    const double power = gains.patk / 3 + gains.hp / 9 + (gains.pdef + gains.mdef) / 6 +
                         (gains.block + gains.rblock + gains.cri + gains.rcri) / 17 + skillGain;
    // The skill points are the full figure of the target grade, while the other numbers are
    // differences.
    return {.attack = rounded(gains.patk),
            .hp = rounded(gains.hp),
            .estimate = rounded(power),
            .skillPoint = gradeOf(toStar, toQuality).skill_point,
            .pdef = rounded(gains.pdef),
            .mdef = rounded(gains.mdef)};
}

int CharacterDataProxy::getBarPositionBySkillId(int skillId) const {
    const auto slot = std::ranges::find(_player.skillbar, skillId);
    // Empty slots hold 0 and keep their place: on a bar of {301, 0, 305}, skill 305 is at 3.
    // Asking for 0 gives the first empty slot.
    return slot == _player.skillbar.end() ? 0 : static_cast<int>(slot - _player.skillbar.begin()) + 1;
}

std::vector<int> CharacterDataProxy::getEquipSkillList() const {
    std::vector<int> skillIds = _player.skillbar;
    // Dropping the empty slots closes the gaps, so an index in this list is not a bar position.
    std::erase(skillIds, 0);
    return skillIds;
}

double CharacterDataProxy::getEquipSKillEstimate() const {
    return skillPower(getEquipSkillList(), _player.attribute);
}

std::optional<UpgradableSkill> CharacterDataProxy::isCharacterHasCanLevelUpSkill() const {
    if (!Util::isSystemOpened(SYSTEM_ID::SKILL)) return std::nullopt;
    for (const int skillId : _player.skills) {
        // A learned skill that the table lacks is a fault of the game data: the check stops on it.
        const SkillTemplate& skill = tables::get(&SkillTemplate::id, skillId);
        // The next level of a skill has the id one higher, which is what the check expects. The
        // first match in learned order is returned, not the best one.
        if (skill.career == _player.career && skill.show_index <= LAST_SHOWN_SKILL &&
            isCharacterSkillCanLevelUp(skill.id + 1))
            return UpgradableSkill{skill.template_id, skill.id};
    }
    return std::nullopt;
}

bool CharacterDataProxy::isCharacterSkillCanLevelUp(int skillId) const {
    // Without a row there is no such step, and the answer is no. Otherwise each condition must
    // hold; a req_task of 0 asks for no task.
    const PlayerSkillTemplate* step = tables::find(&PlayerSkillTemplate::id, skillId);
    return step && meetsPrerequisite(_player, step->req_per_skill_1, step->req_per_skill_lv_1) &&
           meetsPrerequisite(_player, step->req_per_skill_2, step->req_per_skill_lv_2) &&
           _player.level() >= step->req_level && _player.skillpoint >= step->skill_point &&
           (step->req_task == 0 || featureLinks().isTaskFinished(step->req_task));
}

void CharacterDataProxy::checkNewSkill(int skillId) {
    // Noted even when the skill has no row or no opening effect; the announcement depends on both.
    _player.newSkillList.push_back(skillId);
    const PlayerSkillTemplate* step = tables::find(&PlayerSkillTemplate::id, skillId);
    if (step && step->show_open_eff == 1)
        worldStatus().runWhenIdle([skillId] { openView("HeroNewCharacterSkillView", {skillId}); });
}

std::vector<int> CharacterDataProxy::getUnOpenSkillList() const {
    // A career's skills stand in the table in the order in which they open.
    const auto rows = tables::where(&SkillTemplate::career, _player.career, &SkillTemplate::level, 1);
    std::vector<int> skillIds;
    for (std::size_t i = _player.skills.size(); i < rows.size(); ++i) {
        if (rows[i]->show_index <= LAST_SHOWN_SKILL) skillIds.push_back(rows[i]->id);
    }
    return skillIds;
}

}  // namespace gm::Character
