// The hero proxy's rules of contracts.
#include <algorithm>

#include "model/hero/hero_data_proxy.h"
#include "tables/t_partner_contract_table.h"

namespace gm::Hero {
namespace {

enum ConditionKind { STAR = 1, QUALITY, LEVEL };

// Pairs compare the star first and the quality only on a tie, so star 4 with quality 1 ranks above
// star 3 with quality 5.
std::pair<int, int> gradeOf(const HeroVO& hero) {
    return {hero.star, hero.quality};
}

/// A star above the one asked for waives a quality that is asked for after it.
bool meets(const HeroVO& owner, const std::vector<tables::Condition>& conditions) {
    // Order matters: for star 3 then quality 4, an owner of star 4 and quality 1 passes; with the
    // quality listed first, the same owner fails before the star is seen.
    bool starExceeded = false;
    for (const auto& [kind, value] : conditions) {
        if (kind == STAR && owner.star > value) starExceeded = true;
        if (kind == STAR && owner.star < value) return false;
        if (kind == QUALITY && !starExceeded && owner.quality < value) return false;
        if (kind == LEVEL && owner.level < value) return false;
    }
    return true;
}

}  // namespace

// Index 1 works as well, because getFighterByIndex turns it into the player. Contract ids that no
// longer lead to a hero in the roster are skipped.
HeroPtr HeroDataProxy::isContractActivate(int ownerIndex, int templateId) const {
    const auto owner = getFighterByIndex(ownerIndex);
    if (!owner) return nullptr;
    for (const Id64 id : owner->contractList()) {
        if (const HeroPtr bound = getHeroById(id); bound && bound->templateId == templateId) return bound;
    }
    return nullptr;
}

// Heroes that are bound or on a line-up count here too, unlike in getHeroCanContractByTemplate. Of
// equal grades the first in the roster wins.
HeroPtr HeroDataProxy::getHeroContractByTemplate(int templateId, Id64 ownerId) const {
    const HeroList heroes =
        heroesWhere([&](const HeroVO& hero) { return hero.templateId == templateId && hero.id != ownerId; });
    if (heroes.empty()) return nullptr;
    return *std::ranges::max_element(heroes, {}, [](const HeroPtr& hero) { return gradeOf(*hero); });
}

// Free means off the line-up, owning no contracts and not bound to anyone.
HeroPtr HeroDataProxy::getHeroCanContractByTemplate(int templateId, Id64 ownerId) const {
    const HeroList heroes = heroesWhere([&](const HeroVO& hero) {
        return hero.templateId == templateId && hero.position == 0 && hero.contractList.empty() &&
               !hero.isUnderContract() && hero.id != ownerId;
    });
    return heroes.empty() ? nullptr : heroes.front();
}

HeroList HeroDataProxy::getHeroListByCondiction(Id64 ownerId, int templateId, int star, int quality) const {
    HeroList candidates = heroesWhere([&](const HeroVO& hero) {
        return hero.templateId == templateId && gradeOf(hero) >= std::pair(star, quality) && hero.id != ownerId;
    });
    // The flags come before the numbers, and true sorts ahead of false: a hero already bound to
    // this owner leads, and one off the line-up with estimate 900 precedes one on it with 5000.
    // Equal heroes keep their roster order.
    std::ranges::stable_sort(candidates, std::greater(), [ownerId](const HeroPtr& hero) {
        return std::tuple(hero->contractOwner == ownerId, hero->position == 0, hero->contractList.empty(),
                          !hero->isUnderContract(), hero->estimate, hero->level, hero->quality, hero->star);
    });
    return candidates;
}

// The index search covers heroes only, so the player's id gives false, and the hero at a found
// index is not null.
bool HeroDataProxy::canHeroContract(Id64 id) const {
    const auto index = getHeroIndexById(id);
    if (!index) return false;
    const HeroPtr owner = heroAt(*index);
    return std::ranges::any_of(
        tables::where(&tables::PartnerContract::id, owner->templateId), [&](const auto* contract) {
            if (isContractActivate(*index, contract->target_id) || !meets(*owner, contract->open_condition))
                return false;
            const HeroPtr candidate = getHeroCanContractByTemplate(contract->target_id, id);
            return candidate && gradeOf(*candidate) >= std::pair(contract->target_star, contract->target_quality);
        });
}

}  // namespace gm::Hero
