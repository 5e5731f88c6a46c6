// The equipment proxy's answers from the tables: attributes, power, strengthening, upgrades, suits and gems.
#include <algorithm>
#include <cmath>

#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "framework/util/strings.h"
#include "model/core/spending.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/item_info_check.h"
#include "model/pack/pack_data_proxy.h"
#include "tables/cost_list.h"
#include "tables/t_equip_godcast_table.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_equip_suit_template_table.h"
#include "tables/t_equip_template_table.h"
#include "tables/t_equip_upgrade_table.h"
#include "tables/t_fixed_config_id_table.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_item_props_table.h"
#include "tables/t_stone_refine_table.h"

namespace gm::Equipment {
namespace {

using namespace Pack;
using namespace tables;

constexpr double WHOLE = 10000;  ///< shares and chances are out of this
// Gem sub-types that gain nothing from refining; getCrystalValueByTemplateId answers 0 for them.
constexpr int UNREFINED_GEM_KINDS[] = {12, 13};

const PackDataProxy& bag() {
    return fw::getDataProxy<PackDataProxy>();
}

// Matches the quality too, unlike checkUpgrade. Costs and permission depend on this row, so an
// item can have an upgrade to show and still none at its own quality.
const EquipUpgrade* upgradeAtQuality(const ItemVO& item) {
    return tables::find(&EquipUpgrade::equip_id, item.templateId, &EquipUpgrade::quality, item.quality);
}

// Keeps a missing row apart from a row that costs nothing: the first gives no list, the second an
// empty one.
template <class Row>
std::optional<EquipmentDataProxy::Costs> costsOf(const Row* row) {
    return row ? std::optional(parseCostList(row->cost_item)) : std::nullopt;
}

// Growth by "*" compounds per level, any other op adds a fixed amount. From a base of 100 at level
// 2, "*" with 500 gives 100 * 1.05 * 1.05 = 110.25, while adding 5 a level gives 110. Level 0
// leaves the base as it is.
double grown(double base, const AttributeChange* growth, int level) {
    if (!growth) return base;
    return growth->op == "*" ? base * std::pow(1 + growth->amount / WHOLE, level) : base + level * growth->amount;
}

}  // namespace

const EquipTemplate* EquipmentDataProxy::checkEquipment(int templateId, int quality) const {
    return tables::find(&EquipTemplate::template_id, templateId, &EquipTemplate::base_quality, quality);
}

// Points into the table's row, so the caller neither owns nor frees it.
const AttributeMap* EquipmentDataProxy::checkBaseAttr(int templateId, int quality) const {
    const EquipTemplate* row = checkEquipment(templateId, quality);
    return row ? &row->base_attr : nullptr;
}

const AttributeMap* EquipmentDataProxy::checkStrengthenAttr(int templateId, int quality) const {
    const EquipTemplate* row = checkEquipment(templateId, quality);
    return row ? &row->strengthen_attr : nullptr;
}

// The base attributes decide which lines appear: one without growth keeps its base value, and a
// growth entry without a base gets no line. Amounts stay unrounded.
std::vector<AttributeLine> EquipmentDataProxy::checkAttr(int templateId, int quality, int strengthenLevel) const {
    const EquipTemplate* row = checkEquipment(templateId, quality);
    if (!row) return {};
    std::vector<AttributeLine> lines;
    for (const auto& [key, base] : row->base_attr) {
        lines.push_back({key, grown(base.amount, findAttribute(&row->strengthen_attr, key), strengthenLevel)});
    }
    std::ranges::stable_sort(lines, {}, &AttributeLine::key);
    return lines;
}

// A template and quality without a row reach the calculation as two null maps.
int EquipmentDataProxy::getEquipFighting(int templateId, int quality, int strengthenLevel,
                                         const std::vector<Enchase>& gems) const {
    return ItemInfoCheck::calculateEquipFighting(checkBaseAttr(templateId, quality),
                                                 checkStrengthenAttr(templateId, quality), strengthenLevel, gems);
}

int EquipmentDataProxy::getEquipFighting(const ItemVO& item) const {
    return getEquipFighting(item.templateId, item.quality, item.strengthenLevel, item.enchaseList);
}

// Rows are keyed by the level a step leads to, so an item at level 4 looks up row 5. Adding in
// double avoids the int overflow that the highest int would cause.
const EquipStrengthen* EquipmentDataProxy::checkStrengthen(int slot, int strengthenLevel) const {
    const int next = fw::toInt(strengthenLevel + 1.0);
    return tables::find(&EquipStrengthen::equip_place, slot, &EquipStrengthen::strengthen_level, next);
}

const EquipStrengthen* EquipmentDataProxy::nextStrengthenStep(const ItemVO& item) const {
    // An item without a known sub-type is looked up as slot 0.
    return checkStrengthen(CheckItem::checkSubType(item.templateId).value_or(0), item.strengthenLevel);
}

// The cap belongs to the item's quality and holds even where the table has a further step.
// Util::useGold stands last, so it isn't called when the cap or the materials already rule the
// step out.
bool EquipmentDataProxy::canStrengthen(const ItemVO& item) const {
    const EquipTemplate* row = checkEquipment(item.templateId, item.quality);
    const EquipStrengthen* step = nextStrengthenStep(item);
    if (!row || !step || item.strengthenLevel >= row->max_strengthen_level) return false;
    return bagCovers(parseCostList(step->cost_item)) && Util::useGold(step->cost_copper);
}

std::optional<double> EquipmentDataProxy::checkStrengthenRate(const ItemVO& item) const {
    const EquipStrengthen* step = nextStrengthenStep(item);
    // The rate is out of 10000, so dividing by 100.0 gives percent and keeps the fraction: 2550
    // becomes 25.5.
    return step ? std::optional(step->rate / 100.0) : std::nullopt;
}

std::optional<double> EquipmentDataProxy::calculateLuckyStoneRate(const ItemVO& stone) const {
    const Cell* bonus = checkPropsUseQuality(stone.templateId);
    // The same column holds a set of effects for gems, so a cell that isn't a number gives no
    // rate.
    return bonus && bonus->isNumber() ? std::optional(bonus->number() / 100) : std::nullopt;
}

// The first stack of a template is copied and its amount replaced by the bag's total: stacks of 5
// and 3 become one record of 8. The bag's own records stay unchanged.
std::vector<ItemVO> EquipmentDataProxy::getLuckyStones() const {
    std::vector<ItemVO> stones;
    for (const ItemPtr& stack : bag().getItemByType(CATEGORY::PROP, SUB_TYPE::LUCKY_STONE)) {
        if (std::ranges::find(stones, stack->templateId, &ItemVO::templateId) != stones.end()) continue;
        stones.emplace_back(*stack).amount = getNeedItemAmount(stack->templateId);
    }
    // A stone without a level sorts before all that have one; equal levels keep the bag's order.
    std::ranges::stable_sort(stones, {}, [this](const ItemVO& stone) { return checkPropsLevel(stone.templateId); });
    return stones;
}

const EquipUpgrade* EquipmentDataProxy::checkUpgrade(const ItemVO& item) const {
    return tables::find(&EquipUpgrade::equip_id, item.templateId);
}

std::optional<EquipmentDataProxy::Costs> EquipmentDataProxy::checkUpgradeItems(const ItemVO& item) const {
    return costsOf(upgradeAtQuality(item));
}

// The cost list can be dereferenced because the null test on the row comes first. A known wearer
// must have reached the new piece's level, a piece with no listed level counting as 0; an item
// that nobody wears passes without this test.
bool EquipmentDataProxy::canUpgrade(const ItemVO& item) const {
    const EquipUpgrade* row = upgradeAtQuality(item);
    if (!row || item.strengthenLevel < row->min_strengthen_level || !bagCovers(*costsOf(row))) return false;
    const auto wearerLevel = findEquipmentOwnerLevel(item);
    return !wearerLevel || *wearerLevel >= CheckItem::checkLevel(row->new_equip_id).value_or(0);
}

const EquipGodcast* EquipmentDataProxy::checkGodCast(const ItemVO& item) const {
    return tables::find(&EquipGodcast::equip_id, item.templateId, &EquipGodcast::quality, item.quality);
}

std::optional<EquipmentDataProxy::Costs> EquipmentDataProxy::checkGodCastItems(const ItemVO& item) const {
    return costsOf(checkGodCast(item));
}

// Needs a row for this template and quality; an empty cost list then counts as covered.
bool EquipmentDataProxy::canGodCast(const ItemVO& item) const {
    const auto costs = checkGodCastItems(item);
    return costs && bagCovers(*costs);
}

int EquipmentDataProxy::getNeedItemAmount(int templateId) const {
    return bag().getItemCountByTemplateId(templateId);
}

// True for an empty list.
bool EquipmentDataProxy::bagCovers(const Costs& costs) const {
    return std::ranges::all_of(costs,
                               [this](const auto& cost) { return getNeedItemAmount(cost.item_id) >= cost.count; });
}

Rows<EquipSuitTemplate> EquipmentDataProxy::checkSuitEquipment(int templateId, int quality) const {
    const EquipTemplate* row = checkEquipment(templateId, quality);
    return row ? tables::where(&EquipSuitTemplate::suit_id, row->suit_id) : Rows<EquipSuitTemplate>();
}

// The name and the list of pieces come from the first row alone; every row adds one bonus tier. A
// list "1001|1002" gives the two ids, and a part that isn't a number is left out.
std::optional<SuitInfo> EquipmentDataProxy::checkSuitsInfo(int templateId, int quality) const {
    const auto rows = checkSuitEquipment(templateId, quality);
    if (rows.empty()) return std::nullopt;
    SuitInfo suit{rows.front()->suit_name};
    for (const auto& piece : fw::split(rows.front()->template_id_list, "|")) {
        if (const auto id = fw::toNumber(piece)) suit.suitList.push_back(fw::toInt(*id));
    }
    for (const auto* row : rows) suit.suitInfo.push_back({row->suit_num, describeAttributes(row->attribute_client)});
    return suit;
}

// An absent wearer is not the zero id, which is the player: without a wearer the count comes back
// as given and no bonus is marked. Otherwise, with a count of 1 and two matching pieces worn, the
// total is 3, which activates a tier of 2 but not one of 4. Two pieces of the same template count
// twice.
SuitCount EquipmentDataProxy::getSuitActivated(std::optional<Id64> wearer, int templateId, int quality, int count,
                                               bool isOthersHero) const {
    auto suit = checkSuitsInfo(templateId, quality);
    if (!suit || !wearer) return {suit, count};
    for (const auto& [id, item] : isOthersHero ? _othersEquipping : _equipping) {
        // Pieces match by whole id: a search of the list's text would find 1001 inside 11001.
        if (item->owner == *wearer && fw::contains(suit->suitList, item->templateId)) ++count;
    }
    for (auto& bonus : suit->suitInfo) bonus.activated = bonus.suitNum <= count;
    return {suit, count};
}

const Cell* EquipmentDataProxy::checkPropsUseQuality(int templateId) const {
    const ItemProps* row = tables::find(&ItemProps::template_id, templateId);
    return row ? &row->use_quality : nullptr;
}

std::optional<int> EquipmentDataProxy::checkPropsLevel(int templateId) const {
    const ItemProps* row = tables::find(&ItemProps::template_id, templateId);
    return row ? std::optional(row->level) : std::nullopt;
}

AttributeMap EquipmentDataProxy::checkGemEffects(int gemId) const {
    const Cell* cell = checkPropsUseQuality(gemId);
    if (!cell) return {};
    AttributeMap effects;
    // Each member is a pair numbered from 1, not 0: first the op as text, then the amount. These
    // are the two values that grown() reads from an AttributeChange.
    for (const auto& [key, pair] : cell->members()) effects.push_back({key, {pair.at(1).text(), pair.at(2).number()}});
    return effects;
}

// Keyed by template, so two equal gems share one entry. A gem without effects still gets an entry,
// unlike in checkJewelAttr.
std::map<int, AttributeEntries> EquipmentDataProxy::checkDiamondAttr(const ItemVO& item) const {
    std::map<int, AttributeEntries> gems;
    for (const Enchase& gem : item.enchaseList)
        gems[gem.template_id] = describeAttributes(checkGemEffects(gem.template_id));
    return gems;
}

std::map<int, JewelEntry> EquipmentDataProxy::checkJewelAttr(const ItemVO& item) const {
    std::map<int, JewelEntry> gems;
    for (const Enchase& gem : item.enchaseList) {
        const auto* row = tables::find(&GemstoneTemplate::template_id, gem.template_id);
        // The emptiness test guards the index below it. Just the first property of a gem is taken.
        if (row && !row->property.empty())
            gems[gem.template_id] = {row->property[0].attribute, row->property[0].amount};
    }
    return gems;
}

// Besides a free place, it takes a gem in the bag whose sub-type is not yet inlaid. With sub-type
// 1 inlaid, a bag full of sub-type 1 gives false, and a single gem of sub-type 2 makes it true.
bool EquipmentDataProxy::canInlayDiamond(const ItemVO& item) const {
    const EquipTemplate* row = checkEquipment(item.templateId, item.quality);
    if (!row || std::ssize(item.enchaseList) >= row->max_enchase) return false;
    return std::ranges::any_of(getDiamonds(), [&](const ItemPtr& gem) {
        return std::ranges::none_of(item.enchaseList, [&](const Enchase& inlaid) {
            return CheckItem::checkSubType(inlaid.template_id) == CheckItem::checkSubType(gem->templateId);
        });
    });
}

ItemList EquipmentDataProxy::getDiamonds() const {
    return bag().getItemByType(CATEGORY::GEM);
}

const StoneRefine* EquipmentDataProxy::checkCrystal(int refineLevel) const {
    return tables::find(&StoneRefine::refine_level, refineLevel);
}

const std::vector<RefineBonus>* EquipmentDataProxy::checkCrystalInfos(int refineLevel) const {
    const StoneRefine* row = checkCrystal(refineLevel);
    return row ? &row->rate_add_list : nullptr;
}

// Uses the refine level last stored by updateCrystal, so the answer changes with it. An unknown
// item, one that isn't a gem, an excluded kind, or a level without a bonus each gives 0. The table
// counts in hundredths of a percent: a bonus of 250 returns 2.5.
double EquipmentDataProxy::getCrystalValueByTemplateId(int gemId) const {
    const auto type = CheckItem::checkType(gemId);
    const auto* bonuses = checkCrystalInfos(_crystal.refineLevel);
    if (!bonuses || !type || type->category != CATEGORY::GEM || fw::contains(UNREFINED_GEM_KINDS, type->subType))
        return 0;
    const auto bonus = std::ranges::find(*bonuses, checkPropsLevel(gemId).value_or(0), &RefineBonus::gem_level);
    return bonus == bonuses->end() ? 0 : bonus->bonus / 100.0;
}

std::optional<int> EquipmentDataProxy::checkFixedId(int id) const {
    const auto* row = tables::find(&FixedConfigId::id, id);
    return row ? std::optional(row->fixed_id) : std::nullopt;
}

}  // namespace gm::Equipment
