// The roster, the templates and the counts. Growth, estimates, skills and contracts have a file each.
#include "model/hero/hero_data_proxy.h"

#include <algorithm>
#include <set>

#include "framework/util/lists.h"
#include "model/core/character_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "tables/t_partner_template_table.h"

namespace gm::Hero {
namespace {

using tables::PartnerTemplate;

constexpr int NOT_COLLECTED = 2;  ///< a template's `recommend`

// The count starts at the player's slot and rises before each test, so the first hero gets 2 and
// the result can go straight to getHeroByIndex.
std::optional<int> indexWhere(const std::function<bool(const HeroVO&)>& test) {
    int index = PLAYER_INDEX;
    for (const HeroPtr& hero : Util::getCharacterVO().heroes()) {
        ++index;
        if (test(*hero)) return index;
    }
    return std::nullopt;
}

}  // namespace

HeroDataProxy::HeroDataProxy() : DataProxy("Hero.HeroDataProxy") {}

void HeroDataProxy::initialize() {
    // The stored callback captures this proxy, so it may be called only while the proxy lives.
    featureLinks().isSomeHeroCanEvolute = [this] { return isSomeHeroCanEvolute(); };
}

HeroList HeroDataProxy::heroesWhere(const std::function<bool(const HeroVO&)>& test) const {
    HeroList kept;
    for (const HeroPtr& hero : Util::getCharacterVO().heroes()) {
        if (test(*hero)) kept.push_back(hero);
    }
    return kept;
}

HeroList HeroDataProxy::getUserHeroList(bool contractFilter) const {
    HeroList list = getHeroListByRace(0, contractFilter);
    // Without the contract filter, places in this list counted from 1 equal roster indices. Once
    // the filter drops a hero, the later places shift and no longer do.
    list.insert(list.begin(), getHeroByIndex(PLAYER_INDEX));
    return list;
}

HeroList HeroDataProxy::getHeroListByRace(int race, bool contractFilter) const {
    // Bound heroes are left out only when both the caller's filter and the player's own setting
    // ask for it.
    const bool hidesBound = contractFilter && Util::getCharacterVO().contractHeroNoShow();
    return heroesWhere([&](const HeroVO& hero) {
        if (hidesBound && hero.isUnderContract()) return false;
        // A hero without a template appears under race 0 only.
        return race == 0 || (hero.abilitytpl && hero.abilitytpl->race == race);
    });
}

std::vector<Fighter> HeroDataProxy::getFighterListByRace(int race, bool contractFilter) const {
    std::vector<Fighter> fighters = {getCharacterInfo()};
    for (const HeroPtr& hero : getHeroListByRace(race, contractFilter)) fighters.emplace_back(hero);
    return fighters;
}

HeroPtr HeroDataProxy::getHeroByIndex(int index) const {
    const HeroPtr* hero = fw::elementAt(Util::getCharacterVO().getHerosList(), index);
    return hero ? *hero : nullptr;
}

HeroPtr HeroDataProxy::getHeroById(Id64 id) const {
    // Slots begin at 1, so an unknown id falls to index 0 and comes out as null.
    return getHeroByIndex(getHeroIndexById(id).value_or(0));
}

std::optional<int> HeroDataProxy::getHeroIndexById(Id64 id) const {
    return indexWhere([id](const HeroVO& hero) { return hero.id == id; });
}

std::optional<Fighter> HeroDataProxy::getFighterByIndex(int index) const {
    // The slot is tested before heroAt, which gives null for the player and for an empty slot
    // alike. Without this test an empty slot would become a Fighter that stands for the player.
    if (!getHeroByIndex(index)) return std::nullopt;
    return Fighter(heroAt(index));
}

const PartnerTemplate* HeroDataProxy::getHeroAbilitytplByIndex(int index) const {
    // An empty slot or the player gives nothing, and a hero without a template gives a null
    // pointer; both end as null.
    return field(index, &HeroVO::abilitytpl).value_or(nullptr);
}

std::string HeroDataProxy::getHeroNameByTemplateId(int templateId) const {
    const PartnerTemplate* row = getHeroInfoByTemplateId(templateId);
    return row ? row->name : "英雄";
}

const PartnerTemplate* HeroDataProxy::getHeroInfoByTemplateId(int templateId) const {
    return Util::getHeroInfo(templateId);
}

int HeroDataProxy::getSystemTotalHerosNum() const {
    const auto isCollected = [](const PartnerTemplate* row) { return row->recommend != NOT_COLLECTED; };
    return static_cast<int>(std::ranges::count_if(tables::all<PartnerTemplate>(), isCollected));
}

int HeroDataProxy::getGatherHerosNum() const {
    // Several heroes of one template count once: templates 7, 7 and 9 give 2.
    std::set<int> templates;
    for (const HeroPtr& hero : Util::getCharacterVO().heroes()) templates.insert(hero->templateId);
    return static_cast<int>(templates.size());
}

std::optional<int> HeroDataProxy::checkHeroExitByTemplateId(int templateId) const {
    // The sort must come before the search, since it can move heroes. Indices that the caller took
    // earlier may then point to other heroes, though this method is const.
    fw::getDataProxy<Character::CharacterDataProxy>().sortUserHeros();
    return indexWhere([templateId](const HeroVO& hero) { return hero.templateId == templateId; });
}

}  // namespace gm::Hero
