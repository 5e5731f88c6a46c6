// The worn items and the strengthen tries. The rules are in equipment_rules.cpp.
#include "model/equipment/equipment_data_proxy.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/base/log.h"

namespace gm::Equipment {
namespace {

using namespace Pack;

// Ends both the reminder icon and the repeated asking: level 34 still gets them, level 35 does
// not.
constexpr int REMINDER_END_LEVEL = 35;
constexpr int FEW_TRIES = 10;
constexpr double SECONDS_PER_TRY = 60;

ItemPtr findIn(const ItemMap& items, Id64 id) {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

std::optional<int> templateOf(const ItemPtr& item) {
    return item ? std::optional(item->templateId) : std::nullopt;
}

}  // namespace

EquipmentDataProxy::EquipmentDataProxy() : DataProxy("Equipment.EquipmentDataProxy") {}

// CallNow::No keeps onStrengthenTime from running during the bind, before a count has come. The
// two links look the fashion up at each call, so they follow changes of clothes.
void EquipmentDataProxy::initialize() {
    bind(strengthenTime, &EquipmentDataProxy::onStrengthenTime, fw::CallNow::No);
    featureLinks().wornSuit = [this] { return templateOf(getCharacterFashionBySubType(FASHION_TYPE::SUIT)); };
    featureLinks().wornRing = [this] { return templateOf(getCharacterFashionBySubType(FASHION_TYPE::RING)); };
}

// An item whose isExist is false is a removal, so it is dropped and not stored again.
void EquipmentDataProxy::updateEquipment(const ItemVO& item) {
    removeEquipment(item.id);
    if (item.isExist) addEquipment(item);
}

// The lookup has to come before the removal; afterwards the item would not be found and its gain
// would be announced.
void EquipmentDataProxy::uniqueEquipment(Id64 id) {
    if (findEquipment(id)) fw::getDataProxy<PackDataProxy>().tips().disabledShowGetsDelay();
    removeEquipment(id);
}

// An unknown template is logged but the item is stored all the same, so it can still be found by
// id.
void EquipmentDataProxy::addEquipment(const ItemVO& item) {
    if (!CheckItem::findTemplate(item.templateId))
        pf::log("equipment", "a worn item has the unknown template " + std::to_string(item.templateId));
    _equipping[item.id] = std::make_shared<ItemVO>(item);
}

ItemPtr EquipmentDataProxy::findEquipment(Id64 id) const {
    return findIn(_equipping, id);
}

// Nothing means that no wearer's level is known: the item is not worn, or its owner is not among
// the player's heroes. canUpgrade then leaves out its level check.
std::optional<int> EquipmentDataProxy::findEquipmentOwnerLevel(const ItemVO& item) const {
    if (item.bagType == BAG_TYPE::WORN_BY_PLAYER) return Util::getCharacterLevel();
    if (item.bagType != BAG_TYPE::WORN_BY_HERO) return std::nullopt;
    for (const HeroPtr& hero : Util::getCharacterVO().heroes()) {
        if (hero->id == item.owner) return hero->level;
    }
    return std::nullopt;
}

// Although const, this writes subType and fight into the stored records through their shared
// pointers, so other holders of a record see the new values. Items without a known sub-type are
// skipped. If two items claim one slot, the later in map order wins.
WornItems EquipmentDataProxy::wornBy(Id64 wearer, bool (*belongs)(int)) const {
    WornItems worn;
    for (const auto& [id, item] : _equipping) {
        if (item->owner != wearer) continue;
        const auto subType = CheckItem::checkSubType(item->templateId);
        if (!subType || !belongs(*subType)) continue;
        item->subType = *subType;
        item->fight = getEquipFighting(*item);
        worn[*subType] = item;
    }
    return worn;
}

WornItems EquipmentDataProxy::getEquipmentsByHeroId(Id64 wearer) const {
    return wornBy(wearer, SUB_TYPE::isSlot);
}

WornItems EquipmentDataProxy::getCharacterFashions() const {
    return wornBy({}, SUB_TYPE::isFashion);
}

// The index works on a temporary map, so an empty slot yields a null pointer and leaves the worn
// items as they are.
ItemPtr EquipmentDataProxy::getCharacterFashionBySubType(int subType) const {
    return getCharacterFashions()[subType];
}

ItemList EquipmentDataProxy::getEquipmentsByType(Id64 wearer, int subType) const {
    ItemList pieces;
    for (const auto& [id, item] : _equipping) {
        if (item->owner != wearer && CheckItem::checkSubType(item->templateId) == subType) pieces.push_back(item);
    }
    const ItemList inBag = fw::getDataProxy<PackDataProxy>().getItemByType(CATEGORY::EQUIPMENT, subType);
    pieces.insert(pieces.end(), inBag.begin(), inBag.end());
    return pieces;
}

bool EquipmentDataProxy::checkOwnFashion(int templateId) const {
    return std::ranges::any_of(_equipping, [&](const auto& worn) { return worn.second->templateId == templateId; }) ||
           fw::getDataProxy<PackDataProxy>().checkFashionInBag(templateId);
}

void EquipmentDataProxy::addOthersEquipping(const ItemVO& item) {
    _othersEquipping[item.id] = std::make_shared<ItemVO>(item);
}

ItemPtr EquipmentDataProxy::getOthersEquipping(Id64 id) const {
    return findIn(_othersEquipping, id);
}

// Strictly more than FEW_TRIES: at level 20, 11 tries show the icon and 10 do not.
bool EquipmentDataProxy::equipIconShowFlag() const {
    return Util::getCharacterLevel() < REMINDER_END_LEVEL && strengthenTime() > FEW_TRIES;
}

// The old timer goes first, so at most one request is pending, and none once the level or the
// count ends the need. The delay lasts until the count would pass FEW_TRIES at one try per
// SECONDS_PER_TRY: with 4 tries left it is (10 + 1 - 4) * 60 = 420 seconds, with 10 it is 60.
void EquipmentDataProxy::onStrengthenTime(int tries) {
    _globalTimer.remove();
    if (Util::getCharacterLevel() >= REMINDER_END_LEVEL || tries > FEW_TRIES) return;
    _globalTimer = after((FEW_TRIES + 1.0 - tries) * SECONDS_PER_TRY,
                         [] { sendGlobalEvent(GLOBAL_EVENT.ASK_EQUIP_STRENGTHEN_TIME); });
}

}  // namespace gm::Equipment
