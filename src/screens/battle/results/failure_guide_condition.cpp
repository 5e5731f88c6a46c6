/*
 * Turns a condition's name into a question about the player's heroes, gear, totems or skills, and
 * answers with whom or what it concerns. The name picks a function that reads the data proxies
 * afresh on each call and keeps nothing, so the same name can give another answer later. Hero and
 * equipment questions share two searches that walk the deployed heroes and stop at the first
 * match, so the order of the heroes decides which one is reported.
 */
#include "screens/battle/results/failure_guide_condition.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "model/core/character_data_proxy.h"
#include "model/core/spending.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/hero/hero_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/star/star_map_data_proxy.h"
#include "model/totem/totem_data_proxy.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_equip_upgrade_table.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_guild_shop_table.h"

namespace gm::Fight::FailureGuideCondition {
namespace {

using Pack::ItemVO;
using Result = std::optional<Finding>;
namespace CheckItem = Pack::CheckItem;

// Slots are numbered from 1 to this.
constexpr int SLOT_COUNT = 6;
constexpr int GUILD_SHOP_GEMS[] = {400001, 400011, 400021, 400031, 400041, 400051, 400061, 400071};

// What a piece of one equipment level can hold. A gem counts as low when its level is below
// highestGemLevel, so 0 rules out every gem of level 0 or more.
struct Sockets {
    int equipLevel;
    size_t holes;
    int highestGemLevel;  ///< 0 where gems are not considered
};
constexpr Sockets SOCKETS[] = {{20, 2, 3}, {30, 4, 0}, {40, 4, 4}, {60, 6, 7}, {80, 6, 10}, {100, 6, 1}};

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

Equipment::EquipmentDataProxy& equipment() {
    return fw::getDataProxy<Equipment::EquipmentDataProxy>();
}

Totem::TotemDataProxy& totems() {
    return fw::getDataProxy<Totem::TotemDataProxy>();
}

// A condition that holds but concerns nobody in particular gives an empty Finding, which is still
// a value. Only nullopt means that it does not hold.
Result when(bool holds, Finding finding = {}) {
    return holds ? Result(finding) : std::nullopt;
}

/// The first deployed hero that passes.
Result findHero(const std::function<bool(const HeroVO&)>& test) {
    for (const auto& hero : Util::getCharacterVO().getHerosByStarOn().on) {
        if (test(*hero)) return Finding{hero->templateId, heroes().getHeroIndexById(hero->id), hero->id};
    }
    return std::nullopt;
}

/// The first piece that a deployed hero wears and that passes.
Result findPiece(const std::function<bool(const ItemVO&, const HeroVO&)>& test) {
    for (const auto& hero : Util::getCharacterVO().getHerosByStarOn().on) {
        for (const auto& [slot, piece] : equipment().getEquipmentsByHeroId(hero->id)) {
            // The hero's index stays unset here, unlike in findHero; callers get the wearer by id
            // only.
            if (test(*piece, *hero)) return Finding{.templateId = piece->templateId, .heroId = hero->id};
        }
    }
    return std::nullopt;
}

// The level must match a row exactly. Any other piece, or one without a known level, gets zeros:
// no holes to fill and no gem level to reach.
Sockets socketsOf(const ItemVO& piece) {
    const auto level = CheckItem::checkLevel(piece.templateId);
    for (const auto& sockets : SOCKETS) {
        if (sockets.equipLevel == level) return sockets;
    }
    return {};
}

// A template without a known level counts as not wearable.
bool canWear(int templateId, const HeroVO& hero) {
    const auto level = CheckItem::checkLevel(templateId);
    return level && *level <= hero.level;
}

Result lineUpHasRoom() {
    const auto& player = Util::getCharacterVO();
    const auto placed = std::ssize(fw::getDataProxy<Star::StarMapDataProxy>().getStarMapVO());
    // A missing limit counts as 0, so there is no room. Free room alone is not enough either:
    // getUpFightHeros must not be empty.
    return when(placed < player.getStarMapLimit().value_or(0) && !player.getUpFightHeros().empty());
}

Result playerSkillCanRise() {
    const auto skill = character().isCharacterHasCanLevelUpSkill();
    return skill ? Result(Finding{skill->templateId, Hero::PLAYER_INDEX}) : std::nullopt;
}

Result totemSlotWaits() {
    const auto& slots = totems().totemVo.totemPosList();
    return when(std::any_of(slots.begin(), slots.end(),
                            [](const auto& slot) { return slot.second.state == Totem::TOTEM_STATE::UN_ACTIVED; }));
}

Result hasEmptyHole() {
    // A level 40 piece has four holes, so it passes with three gems in it and fails with four.
    return findPiece([](const ItemVO& piece, auto&) { return piece.enchaseList.size() < socketsOf(piece).holes; });
}

// Compares contribution only, and one affordable gem is enough. Gems without a row in the shop
// table are passed over.
bool affordsGuildGem() {
    return std::any_of(std::begin(GUILD_SHOP_GEMS), std::end(GUILD_SHOP_GEMS), [](int gem) {
        const auto* row = tables::find(&tables::GuildShop::item_id, gem);
        return row && Util::getCharacterVO().guildDonate >= row->need_contribute;
    });
}

// Finds the piece that holds the gem, not the gem. On a level 60 piece a gem of level 6 is low and
// one of level 7 is not. With bagMustCover, checkEquipStoneUp must also agree for that gem.
Result hasLowGem(bool bagMustCover) {
    return findPiece([bagMustCover](const ItemVO& piece, auto&) {
        return std::any_of(piece.enchaseList.begin(), piece.enchaseList.end(), [&](const Pack::Enchase& gem) {
            const auto* row = tables::find(&tables::GemstoneTemplate::template_id, gem.template_id);
            return row && row->level < socketsOf(piece).highestGemLevel &&
                   (!bagMustCover || CheckItem::checkEquipStoneUp(gem.template_id));
        });
    });
}

// A bag piece counts only for a slot where the hero wears nothing, so a better piece for a filled
// slot does not matter here.
bool bagFillsEmptySlot(const HeroVO& hero) {
    const auto worn = equipment().getEquipmentsByHeroId(hero.id);
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        if (worn.contains(slot)) continue;
        for (const auto& piece :
             fw::getDataProxy<Pack::PackDataProxy>().getItemByType(Pack::CATEGORY::EQUIPMENT, slot)) {
            if (canWear(piece->templateId, hero)) return true;
        }
    }
    return false;
}

bool hasWearableUpgrade(const ItemVO& piece, const HeroVO& hero) {
    const auto* upgrade = equipment().checkUpgrade(piece);
    return upgrade && canWear(upgrade->new_equip_id, hero);
}

bool canUpgradeNow(const ItemVO& piece, const HeroVO& hero) {
    // This also guards the second checkUpgrade call below, whose result is used without a null
    // check.
    if (!hasWearableUpgrade(piece, hero)) return false;
    const auto costs = equipment().checkUpgradeItems(piece);
    return costs && piece.strengthenLevel >= equipment().checkUpgrade(piece)->min_strengthen_level &&
           std::all_of(costs->begin(), costs->end(),
                       [](const auto& cost) { return equipment().getNeedItemAmount(cost.item_id) >= cost.count; });
}

bool affordsStrengthening(const ItemVO& piece, const HeroVO&) {
    // A piece without a subtype is looked up as slot 0; where no step comes back, the answer is no
    // before the cost is read.
    const int slot = CheckItem::checkSubType(piece.templateId).value_or(0);
    const auto* step = equipment().checkStrengthen(slot, piece.strengthenLevel);
    return step && Util::useGold(step->cost_copper);
}

bool isUnderStrengthened(const ItemVO& piece, const HeroVO&) {
    // The piece's own level is the goal: a level 40 piece passes at strengthening 39 and fails at
    // 40. An unknown level counts as 0.
    return piece.strengthenLevel < CheckItem::checkLevel(piece.templateId).value_or(0);
}

bool wearsTooLittle(const HeroVO& hero) {
    return std::ssize(equipment().getEquipmentsByHeroId(hero.id)) < SLOT_COUNT;
}

// The lambdas capture nothing, which lets them become plain function pointers. Several later
// entries are looser forms of earlier ones: c17 is c7 without the guild shop, c18 is c9 without a
// look into the bag, c19 is c10 without the costs and the strengthening level, and c20 is c8
// without checkEquipStoneUp. c7 joins two answers into a yes or no, so its Finding is empty and
// names no piece.
const std::map<std::string_view, Result (*)()> CONDITIONS = {
    {"c1", lineUpHasRoom},
    {"c2", [] { return when(totems().packMaterialCanCompound()); }},
    {"c3", [] { return when(character().isCharacterCanEvolute().possible, {.heroIndex = Hero::PLAYER_INDEX}); }},
    {"c4", playerSkillCanRise},
    {"c5", [] { return findHero([](auto& hero) { return heroes().isHeroCanEvolute(hero); }); }},
    {"c6", [] { return findHero([](auto& hero) { return heroes().canHeroContract(hero.id); }); }},
    {"c7", [] { return when(hasEmptyHole() && affordsGuildGem()); }},
    {"c8", [] { return hasLowGem(true); }},
    {"c9", [] { return findHero(bagFillsEmptySlot); }},
    {"c10", [] { return findPiece(canUpgradeNow); }},
    {"c11", [] { return findPiece(affordsStrengthening); }},
    {"c12", [] { return findHero([](auto& hero) { return heroes().canHeroLevelUp(hero.id); }); }},
    {"c13", [] { return findHero([](auto& hero) { return heroes().canHeroUpgradeSkill(hero.id); }); }},
    {"c14", totemSlotWaits},
    {"c15", [] { return when(character().isCharacterReachEvoluteLevel(), {.heroIndex = Hero::PLAYER_INDEX}); }},
    {"c16", [] { return findHero([](auto& hero) { return heroes().isHeroReachEvoluteLevel(hero); }); }},
    {"c17", hasEmptyHole},
    {"c18", [] { return findHero(wearsTooLittle); }},
    {"c19", [] { return findPiece(hasWearableUpgrade); }},
    {"c20", [] { return hasLowGem(false); }},
    {"c21", [] { return findPiece(isUnderStrengthened); }},
};

}  // namespace

std::optional<Finding> evaluate(std::string_view condition) {
    if (const auto found = CONDITIONS.find(condition); found != CONDITIONS.end()) return found->second();
    constexpr std::string_view ALWAYS = "TRUE";
    // Names in the map must match in case, but this word need not. Comparing both ranges to their
    // ends turns down "TRU" and "TRUEST" as well as an empty condition. The letter is taken as
    // unsigned char because toupper is undefined for negative values other than EOF.
    return when(std::equal(condition.begin(), condition.end(), ALWAYS.begin(), ALWAYS.end(),
                           [](unsigned char letter, char wanted) { return std::toupper(letter) == wanted; }));
}

}  // namespace gm::Fight::FailureGuideCondition
