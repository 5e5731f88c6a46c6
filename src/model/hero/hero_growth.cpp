// The hero proxy's rules of growth: speed, level caps, experience and evolution.
#include <algorithm>

#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "tables/t_hero_upgrade_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_lv_exp_table.h"
#include "tables/t_partner_lv_table.h"

namespace gm::Hero {
namespace {

using tables::HeroUpgrade;
using tables::PartnerGrowth;

// The exact quality, neither more nor less, that getHeroMaterialList is asked for when an
// evolution needs another hero as material.
constexpr int MATERIAL_QUALITY = 4;

const Pack::PackDataProxy& bag() {
    return fw::getDataProxy<Pack::PackDataProxy>();
}

// A missing row counts as a cost of 0, so the loops below pass such a level without using up
// experience.
int expToReach(int star, int level) {
    const auto* row = tables::find(&tables::PartnerLvExp::star, star, &tables::PartnerLvExp::level, level);
    return row ? row->exp : 0;
}

/// The hero's next evolution, if the feature is open and the hero's level allows it.
const HeroUpgrade* reachedEvolution(const HeroVO& hero) {
    // While the feature is closed no hero has a next step, so both the level check and the full
    // evolution check below answer false.
    if (!Util::isSystemOpened(SYSTEM_ID::EVOLUTION)) return nullptr;
    // The row is matched on the hero's present template, star and quality. A hero with no matching
    // row, such as one with nothing further to evolve to, gets null.
    const HeroUpgrade* step = tables::find(&HeroUpgrade::req_user, hero.templateId, &HeroUpgrade::star, hero.star,
                                           &HeroUpgrade::quality, hero.quality);
    return step && step->partner_req_level <= hero.level ? step : nullptr;
}

// The meaning of need depends on kind. An item reads {template id, count}, adv_fragment reads only
// the amount at position 1, and partner reads template id, star and, at position 3, the lowest
// level. The at() calls throw on a row that is too short.
bool hasMaterial(const HeroDataProxy& heroes, const HeroVO& hero, std::string_view kind, const std::vector<int>& need) {
    if (kind == "item") return bag().getItemCountByTemplateId(need.at(0)) >= need.at(1);
    if (kind == "adv_fragment") return Util::getCharacterVO().advanceFrag() >= need.at(1);
    // A kind not listed here counts as met, so it never holds an evolution back.
    if (kind != "partner") return true;
    return !heroes.getHeroMaterialList(need.at(1), MATERIAL_QUALITY, hero.id, need.at(0), need.at(3)).empty();
}

}  // namespace

const PartnerGrowth* HeroDataProxy::getHeroAttributeUp(int templateId, int quality, int star) const {
    return tables::find(&PartnerGrowth::id, templateId, &PartnerGrowth::quality, quality, &PartnerGrowth::star, star);
}

const PartnerGrowth* HeroDataProxy::getHeroAttributeUpByIndex(int index) const {
    const HeroPtr hero = heroAt(index);
    return hero ? getHeroAttributeUp(hero->templateId, hero->quality, hero->star) : nullptr;
}

// Empty means that the growth table has no such row, which keeps that case apart from a real fury
// of 0.
std::optional<int> HeroDataProxy::getHeroFury(int templateId, int quality, int star) const {
    const PartnerGrowth* growth = getHeroAttributeUp(templateId, quality, star);
    return growth ? std::optional(growth->fury) : std::nullopt;
}

std::optional<int> HeroDataProxy::getHeroFuryByIndex(int index) const {
    const HeroPtr hero = heroAt(index);
    return hero ? getHeroFury(hero->templateId, hero->quality, hero->star) : std::nullopt;
}

std::string HeroDataProxy::getHeroSpeedDescribeByValue(int speed) const {
    return getOnlySpeedDescribeByValue(speed) + "(" + std::to_string(speed) + ")";
}

std::string HeroDataProxy::getOnlySpeedDescribeByValue(int speed) const {
    // Classes 0 and 1 share the slowest text. A speed of 101 gives 200 / 100 = 2, SLOW; 301 gives
    // 4, FAST; 701 gives 8, which the clamp brings down to 6, EXTREME_FAST.
    constexpr const char* CLASSES[] = {"VERY_SLOW", "VERY_SLOW", "SLOW", "NORMAL", "FAST", "VERY_FAST", "EXTREME_FAST"};
    // The table has no class below -99; the slowest text stands for those values.
    const int hundreds = std::clamp(fw::toInt((speed + 99.0) / 100), 0, 6);
    return Util::textWithStringID(std::string("TEXT_COMMON_ATTRIBUTE_HASTE_") + CLASSES[hundreds]);
}

std::optional<int> HeroDataProxy::getHeroLevelLimitByStarAndQuality(int star, int quality) const {
    const auto* row = tables::find(&tables::PartnerLv::star, star, &tables::PartnerLv::quality, quality);
    return row ? std::optional(row->max_level) : std::nullopt;
}

std::optional<int> HeroDataProxy::getHeroLevelLimit(const HeroVO& hero) const {
    return getHeroLevelLimitByStarAndQuality(hero.star, hero.quality);
}

std::optional<int> HeroDataProxy::getHeroLevelLimitByIndex(int index) const {
    const HeroPtr hero = heroAt(index);
    return hero ? getHeroLevelLimit(*hero) : std::nullopt;
}

// Looks up the cap one quality higher at the same star; empty when the table has no such row.
std::optional<int> HeroDataProxy::getHeroLevelLimitByIndexWithQualityUp(int index) const {
    const HeroPtr hero = heroAt(index);
    return hero ? getHeroLevelLimitByStarAndQuality(hero->star, hero->quality + 1) : std::nullopt;
}

// Sums the cost of every level still below the cap and takes off the experience already held. At
// level 3 with 20 experience, a cap of 5 and costs of 100 and 150, the answer is 250 - 20 = 230.
// At the cap it is zero or less.
std::optional<std::int64_t> HeroDataProxy::getHeroExpToAddByIndex(int index) const {
    const auto cap = getHeroLevelLimitByIndex(index);
    if (!cap) return std::nullopt;
    // No null test is needed: a cap was found, and getHeroLevelLimitByIndex gives one only for a
    // hero that exists.
    const HeroPtr hero = heroAt(index);
    std::int64_t missing = -std::int64_t{hero->exp};
    for (int level = std::max(hero->level, 0); level < *cap; ++level) missing += expToReach(hero->star, level + 1);
    return missing;
}

// Plays the gain forward level by level. With level 3, 20 experience, 155 extra and costs of 100
// and 150 for levels 4 and 5, 175 - 100 leaves 75 of 150 at level 4, a ratio of 0.5. A missing
// hero gives a default preview, a missing cap row gives nothing.
std::optional<ExpPreview> HeroDataProxy::getExpAttributeByIndexWithSomeExp(int index, std::int64_t extraExp) const {
    const HeroPtr hero = heroAt(index);
    if (!hero) return ExpPreview{};
    const auto cap = getHeroLevelLimit(*hero);
    if (!cap) return std::nullopt;
    std::int64_t exp = hero->exp + extraExp;
    int level = std::max(hero->level, 0);
    while (level < *cap && exp >= expToReach(hero->star, level + 1)) exp -= expToReach(hero->star, ++level);
    // Only a hero right at its cap shows a full bar; one above it counts towards its next level.
    const bool isAtCap = level == *cap;
    // At least 1, because a missing or zero cost would otherwise make the ratio divide by zero.
    const int total = std::max(expToReach(hero->star, isAtCap ? level : level + 1), 1);
    if (isAtCap) exp = total;
    return ExpPreview{exp, total, static_cast<double>(exp) / total, level};
}

bool HeroDataProxy::canHeroLevelUp(Id64 id) const {
    if (bag().getItemByType(Pack::CATEGORY::PROP, Pack::SUB_TYPE::EXP_POTION).empty()) return false;
    // An empty optional compares as less than 0, so a hero without a cap row answers false here,
    // as does one that already holds enough experience.
    return getHeroExpToAddByIndex(getHeroIndexById(id).value_or(0)) > 0;
}

bool HeroDataProxy::isHeroCanEvolute(const HeroVO& hero) const {
    const HeroUpgrade* step = reachedEvolution(hero);
    if (!step) return false;
    // Every need of every group has to be met, and the first unmet one ends the search. A step
    // without materials passes on level alone.
    for (const auto& group : step->partner_mat_list) {
        for (const auto& needs : group) {
            const auto isMet = [&](const auto& need) { return hasMaterial(*this, hero, needs.name, need); };
            if (!std::ranges::all_of(needs.value, isMet)) return false;
        }
    }
    return true;
}

bool HeroDataProxy::isHeroCanEvolute(int index) const {
    const HeroPtr hero = heroAt(index);
    return hero && isHeroCanEvolute(*hero);
}

// Looks at the feature and the level only; isHeroCanEvolute also asks for the materials.
bool HeroDataProxy::isHeroReachEvoluteLevel(const HeroVO& hero) const {
    return reachedEvolution(hero) != nullptr;
}

bool HeroDataProxy::isHeroReachEvoluteLevel(int index) const {
    const HeroPtr hero = heroAt(index);
    return hero && isHeroReachEvoluteLevel(*hero);
}

bool HeroDataProxy::isSomeHeroCanEvolute() const {
    return std::ranges::any_of(Util::getCharacterVO().heroes(),
                               [this](const HeroPtr& hero) { return isHeroCanEvolute(*hero); });
}

HeroList HeroDataProxy::getHeroMaterialList(int star, int quality, Id64 heroId, int templateId, int level) const {
    HeroList materials = heroesWhere([&](const HeroVO& hero) {
        // Star and quality must match exactly while level is a minimum. Heroes with a position,
        // heroes with contracts of their own and the hero being evolved are left out, and a
        // template id of 0 or less accepts any template.
        return hero.star == star && hero.quality == quality && hero.position == 0 && hero.contractList.empty() &&
               hero.id != heroId && hero.level >= level && (templateId <= 0 || hero.templateId == templateId);
    });
    // Cheapest material first: lowest level, then idle before working, then heroes not under
    // contract, since false sorts before true. Equal heroes keep their roster order.
    std::ranges::stable_sort(materials, {}, [](const HeroPtr& hero) {
        return std::tuple(hero->level, hero->isWorking(), hero->isUnderContract());
    });
    return materials;
}

void HeroDataProxy::showNewSkillAfterEvolute(Id64 id, int toStar, int toQuality) const {
    const HeroPtr hero = getHeroById(id);
    if (!hero) return;
    const auto steps = tables::where(&PartnerGrowth::id, hero->templateId);
    // Compares row pointers, not contents. If the table has no row for the new star and quality
    // the search is for null and ends at steps.end().
    const auto reached = std::ranges::find(steps, getHeroAttributeUp(hero->templateId, toQuality, toStar));
    if (reached == steps.begin() || reached == steps.end()) return;
    // The skill list is read from the row before the one reached, which is why the first row,
    // having no predecessor, returns above.
    const std::vector<int>& opened = (*std::prev(reached))->show_skill_list;
    if (!opened.empty()) NEW_CHARACTER_SKILL_VIEW.open({opened.front(), hero->templateId});
}

}  // namespace gm::Hero
