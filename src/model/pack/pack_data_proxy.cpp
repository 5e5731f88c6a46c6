/*
 * Holds the items of the bag, its cells and the list of items picked for sale. Each record lies on
 * the shelf of the whole bag and, if its category has one, on that shelf too; both share the same
 * pointer, so a change made through one is seen through the other. Server updates enter through
 * updatePackItem, which also queues gain tips, or through addPackItem, which does not. Tips stay
 * off until finishFirstList has run.
 */
#include "model/pack/pack_data_proxy.h"

#include <algorithm>
#include <limits>

#include "framework/util/lists.h"
#include "model/core/character_vo.h"
#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "model/pack/check_item.h"
#include "platform/base/log.h"
#include "protocol/p14.pb.h"
#include "tables/t_bag_row_activate_table.h"
#include "tables/t_comp_table.h"
#include "tables/t_partner_template_table.h"

namespace gm::Pack {
namespace {

using Equipment::EquipmentDataProxy;

/// Each rise of these floats by itself; rises of fragments and soul add up.
constexpr int CURRENCIES[] = {
    RESOURCE::GOLD,  RESOURCE::RECHARGED_CRYSTAL, RESOURCE::BOUND_CRYSTAL, RESOURCE::EXP,
    RESOURCE::HONOR, RESOURCE::SKILL_POINT,       RESOURCE::GUILD_DONATE,  RESOURCE::BURNING_COIN};

int wornPower(Id64 wearer, int slot) {
    const auto worn = fw::getDataProxy<EquipmentDataProxy>().getEquipmentsByHeroId(wearer);
    // An empty slot counts as power 0.
    return worn.contains(slot) ? worn.at(slot)->fight : 0;
}

bool gainsFrom(const EquipCandidate& candidate, int slot, int power) {
    const auto worn = fw::getDataProxy<EquipmentDataProxy>().getEquipmentsByHeroId(candidate.heroId);
    // An empty slot always gains, which the comparison alone would miss: a piece of power 0 does
    // not beat the 0 that stands for nothing worn.
    return !worn.contains(slot) || candidate.fighting < power;
}

/// The player, and the heroes on the line-up, who lead the roster.
std::vector<EquipCandidate> candidatesFor(int slot) {
    // The player takes the first place, so at most four heroes follow.
    constexpr std::size_t MAX_CANDIDATES = 5;
    const CharacterVO& player = Util::getCharacterVO();
    std::vector<EquipCandidate> candidates = {{Id64{}, 1, player.name, wornPower({}, slot)}};
    for (const HeroPtr& hero : player.heroes()) {
        // The first hero without a position ends the search, which relies on the line-up standing
        // at the head of the roster.
        if (hero->position == 0 || candidates.size() == MAX_CANDIDATES) break;
        if (const auto* row = hero->abilitytpl)
            candidates.push_back({hero->id, row->style, row->name, wornPower(hero->id, slot)});
    }
    return candidates;
}

}  // namespace

PackDataProxy::PackDataProxy() : DataProxy("Pack.PackDataProxy") {}

void PackDataProxy::initialize() {
    featureLinks().showGain = makeHandle(&PackDataProxy::showGain);
    featureLinks().itemAmount = [this](int templateId) { return getItemCountByTemplateId(templateId); };
}

void PackDataProxy::updatePackItem(const ItemVO& item) {
    if (!item.isExist) return removePackItem(item.id);
    const ItemPtr known = getItemById(item.id);
    // Has to come before store, which may overwrite the known record. When a stack goes from 3 to
    // 5 the rise is 2, but after the store it would read as 0.
    pushPackShowGets(item, known.get());
    store(item, known);
}

void PackDataProxy::addPackItem(const ItemVO& item) {
    store(item, getItemById(item.id));
}

// A known item is refreshed whole, not in its amount alone: its quality, strengthen level and gems can change while
// it lies in the bag, and a record that kept its first entry's would show them stale.
void PackDataProxy::store(const ItemVO& item, const ItemPtr& known) {
    // Writing into the existing record keeps every pointer to it valid, and the same template
    // means the same category, so no shelf has to change. The fight and subType of the incoming
    // item replace those worked out before.
    if (known && known->templateId == item.templateId) {
        *known = item;
        return;
    }
    // The same id now stands for another template, perhaps of another category, so the old record
    // must leave its shelves first.
    if (known) removePackItem(item.id);
    const auto record = std::make_shared<ItemVO>(item);
    // The whole bag takes the record before its type is known. An item of an unknown template, or
    // of a category without a shelf, is therefore still found by id and counted.
    _packVO.all.add(record);
    const auto type = CheckItem::checkType(item.templateId);
    if (!type) return pf::log("pack", "the bag got an item of the unknown template " + std::to_string(item.templateId));
    if (const auto shelf = _packVO.byCategory.find(type->category); shelf != _packVO.byCategory.end())
        shelf->second.add(record);
}

void PackDataProxy::removePackItem(Id64 id) {
    // Whatever a category holds, the whole bag holds as well.
    if (!_packVO.all.items.contains(id)) return;
    _packVO.all.remove(id);
    for (auto& [category, shelf] : _packVO.byCategory) shelf.remove(id);
}

void PackDataProxy::sortShelves() {
    _packVO.all.sort();
    for (auto& [category, shelf] : _packVO.byCategory) shelf.sort();
}

void PackDataProxy::finishFirstList() {
    sortShelves();
    // From here on pushPackShowGets queues tips; before this, the items of the first list would
    // all have floated as new gains.
    _itemFlag = true;
}

const ItemShelf& PackDataProxy::shelfOf(ITEM_TYPE tab) const {
    if (tab == ITEM_TYPE::ALL) return _packVO.all;
    // INSTRU is the one tab whose number is translated; the others are used as category numbers
    // directly. A tab whose category has no shelf makes at() throw.
    return _packVO.byCategory.at(tab == ITEM_TYPE::INSTRU ? CATEGORY::PROP : static_cast<int>(tab));
}

ItemList PackDataProxy::getItemByType(int category, std::optional<int> subType) const {
    if (!_packVO.byCategory.contains(category)) return {};
    // This copies the list, so the filter below takes nothing off the shelf, though the records
    // themselves are still shared.
    ItemList items = _packVO.byCategory.at(category).list();
    if (subType)
        std::erase_if(items, [&](const ItemPtr& item) { return CheckItem::checkSubType(item->templateId) != subType; });
    return items;
}

ItemPtr PackDataProxy::getItemById(Id64 id) const {
    const auto found = _packVO.all.items.find(id);
    return found == _packVO.all.items.end() ? nullptr : found->second;
}

ItemList PackDataProxy::getItemByTemplateId(int templateId) const {
    ItemList stacks;
    for (const auto& [id, item] : _packVO.all.items) {
        if (item->templateId == templateId) stacks.push_back(item);
    }
    return stacks;
}

int PackDataProxy::getItemCountByTemplateId(int templateId) const {
    std::int64_t count = 0;
    for (const ItemPtr& stack : getItemByTemplateId(templateId)) count += stack->amount;
    // The sum is built in 64 bits and then limited, so that many large stacks give the highest int
    // instead of overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

bool PackDataProxy::judgeItemHasJewel(Id64 id) const {
    const ItemPtr item = getItemById(id);
    return item && !item->enchaseList.empty();
}

bool PackDataProxy::itemCanCompound(int templateId) const {
    const auto* recipe = tables::find(&tables::Comp::src_id, templateId);
    return recipe && getItemCountByTemplateId(templateId) >= recipe->src_cnt;
}

bool PackDataProxy::checkFashionInBag(int templateId) const {
    return CheckItem::isOfCategory(templateId, CATEGORY::EQUIPMENT) && !getItemByTemplateId(templateId).empty();
}

// Although const, this writes the sub-type and power into the shared records, so everyone who
// holds them sees the new values. The power is worked out anew on each call.
ItemList PackDataProxy::ratedEquipment(std::optional<int> subType, bool (*belongs)(int)) const {
    ItemList rated;
    for (const ItemPtr& item : getItemByType(CATEGORY::EQUIPMENT, subType)) {
        // Cannot be absent: store puts a record on a category shelf only after finding its
        // template.
        item->subType = CheckItem::checkSubType(item->templateId).value();
        if (!belongs(item->subType)) continue;
        item->fight = fw::getDataProxy<EquipmentDataProxy>().getEquipFighting(*item);
        rated.push_back(item);
    }
    // Strongest first; pieces of equal power keep their order on the shelf.
    std::ranges::stable_sort(rated, std::greater(), &ItemVO::fight);
    return rated;
}

ItemList PackDataProxy::equipsByPower(std::optional<int> subType) const {
    return ratedEquipment(subType, SUB_TYPE::isSlot);
}

ItemList PackDataProxy::fashionsByPower(std::optional<int> subType) const {
    ItemList fashions = ratedEquipment(subType, SUB_TYPE::isFashion);
    // A second stable sort groups by sub-type and leaves the power order inside each group: 8 with
    // power 50, 9 with 70 and 8 with 90 end up as 8/90, 8/50, 9/70.
    std::ranges::stable_sort(fashions, {}, &ItemVO::subType);
    return fashions;
}

void PackDataProxy::updateOpenGridInformation(const p14::sc_14011& cells) {
    GridVO& grid = _gridVO;
    // Saves the previous count before the new one replaces it below.
    grid.openGridOrigin = grid.openGridNum;
    grid.nextNeedLevel = cells.next_need_level();
    grid.openGridNum = std::clamp(cells.total_num(), 0, TOTAL_PACK_GRID);
    // Limited by the cells that the open ones leave, so openGridNum has to be set first. Together
    // the four counts then always make up TOTAL_PACK_GRID.
    grid.activeGridNum = std::clamp(cells.free_open_num(), 0, TOTAL_PACK_GRID - grid.openGridNum);
    const int rest = TOTAL_PACK_GRID - grid.openGridNum - grid.activeGridNum;
    // One of the remaining cells counts down and the rest are locked: 10 left give 1 and 9, none
    // left give 0 and 0.
    grid.countDownGridNum = rest > 0 ? 1 : 0;
    grid.lockedGridNum = rest - grid.countDownGridNum;
    grid.ybOpenNum = std::clamp(cells.yb_open_num(), 0, TOTAL_PACK_GRID);
    if (grid.openGridNum != cells.total_num())
        pf::log("pack", "the bag has no " + std::to_string(cells.total_num()) + " cells");
}

std::optional<int> PackDataProxy::checkNeedNum(int times, OpenType type) const {
    using Price = tables::BagRowActivate;
    const Price* price = tables::find(&Price::open_time, times, &Price::open_type, static_cast<int>(type));
    return price ? std::optional(price->need_num) : std::nullopt;
}

std::optional<int> PackDataProxy::priceOfCells(int count) const {
    int total = 0;
    for (int cell = 1; cell <= count; ++cell) {
        // The price depends on how many cells were bought before. With 4 bought and 3 wanted, the
        // prices of the 5th, 6th and 7th are added.
        const auto price = checkNeedNum(_gridVO.ybOpenNum + cell, OpenType::CRYSTAL);
        // One missing price voids the whole answer, so a partial sum never passes for the full
        // cost. A count of 0 costs 0.
        if (!price) return std::nullopt;
        total += *price;
    }
    return total;
}

bool PackDataProxy::addSaleItem(Id64 itemId) {
    if (_packVO.saleItem.size() >= MAX_SALE_ITEMS) return false;
    _packVO.saleItem.push_back(itemId);
    return true;
}

void PackDataProxy::subSaleItem(Id64 itemId) {
    std::erase(_packVO.saleItem, itemId);
}

bool PackDataProxy::isItemForSale(Id64 itemId) const {
    return fw::contains(_packVO.saleItem, itemId);
}

void PackDataProxy::pushPackShowGets(const ItemVO& item, const ItemVO* known) {
    if (!_itemFlag) return;
    // For an item not yet in the bag the rise is its whole amount. A stack that shrinks or stays
    // the same queues nothing.
    const std::int64_t rise = std::int64_t{item.amount} - (known ? known->amount : 0);
    if (rise > 0) _tips.pushAvoidSameItem(item.templateId, rise, item.quality);
}

void PackDataProxy::showGain(int templateId, std::int64_t amount) {
    // The old amount of 0 makes the whole gain the rise, and pushShowMoney gives it a tip of its
    // own. Any other template merges into its queued tip.
    if (fw::contains(CURRENCIES, templateId)) return _tips.pushShowMoney(templateId, 0, amount);
    _tips.pushAvoidSameItem(templateId, amount);
    _tips.beginShowGets();
}

void PackDataProxy::insertNewEquipInfo(const ItemVO& item, bool isShowView) {
    // Pieces that are worn or gone are not offered as new equipment.
    if (!isShowView || !item.isExist || item.bagType != BAG_TYPE::BAG) return;
    if (CheckItem::isOfCategory(item.templateId, CATEGORY::EQUIPMENT)) newEquipList.push_back(item);
}

bool PackDataProxy::showGetEquipView(const ItemVO& equip) const {
    // Fashions and rings are never worn in one of the six slots that the tip dresses.
    const auto slot = CheckItem::checkSubType(equip.templateId);
    if (!slot || *slot < 1 || *slot > 6) return false;
    const int power = fw::getDataProxy<EquipmentDataProxy>().getEquipFighting(equip);
    const auto candidates = candidatesFor(*slot);
    // One candidate who gains is enough to open the tip, which then gets all candidates, including
    // those who would not gain.
    if (std::ranges::none_of(candidates, [&](const auto& each) { return gainsFrom(each, *slot, power); })) return false;
    return GET_EQUIP_TIP_VIEW.open({equip.id, CheckItem::findTemplate(equip.templateId), candidates, *slot, power});
}

}  // namespace gm::Pack
