/*
 * Collects the texts and numbers of the item detail view, and turns attributes into a single power
 * figure. The two check functions fill an ItemInfo from the template tables, the equipment proxy
 * and, if given, the item's own record. The power functions all end in calculateFighting: gems and
 * equipment first gather their attributes by name through amountOf, and powerOf puts them in the
 * order that the formula expects.
 */
#include "model/pack/item_info_check.h"

#include <fmt/format.h>

#include <set>
#include <string_view>
#include <utility>

#include "framework/util/math.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"

namespace gm::Pack::ItemInfoCheck {
namespace {

using Equipment::AttributeMap;
using Equipment::findAttribute;

const Equipment::EquipmentDataProxy& equipment() {
    return fw::getDataProxy<Equipment::EquipmentDataProxy>();
}

/// The tables name some attributes by a long name or by a short code (the gems use the codes): both are one attribute.
constexpr std::pair<std::string_view, std::string_view> SHORT_CODES[] = {
    {"physical_defence", "pdef"},   {"magical_defence", "mdef"},  {"critical", "crit"},
    {"reduce_critical", "re_crit"}, {"reduce_block", "re_block"}, {"attack_ad", "patk"}};

/// The sum of the amounts under the name and its short code; nothing when the map has neither.
std::optional<double> amountOf(const AttributeMap* map, std::string_view name) {
    // Stays absent until a key is found, so that callers can tell an attribute of amount 0 from
    // one that the map lacks.
    std::optional<double> sum;
    const auto add = [&](std::string_view key) {
        if (const auto* change = findAttribute(map, key)) sum = sum.value_or(0) + change->amount;
    };
    add(name);
    // A map may hold both spellings, and then both count: 30 under "physical_defence" and 12 under
    // "pdef" give 42. Names without a code, such as "hp", are looked up only once.
    for (const auto& [longName, code] : SHORT_CODES) {
        if (longName == name) add(code);
    }
    return sum;
}

/// Equipment counts its physical attack and gems their plain attack, so the caller names that key.
template <class TotalOf>
double powerOf(TotalOf total, std::string_view attackKey) {
    // The values are matched to the fields of PowerValues by position alone. All are doubles, so a
    // changed order here or there would still compile and would weigh the wrong attributes.
    return calculateFighting({total("hp"), total("physical_defence"), total("magical_defence"), total(attackKey),
                              total("critical"), total("reduce_critical"), total("block"), total("reduce_block")});
}

int qualityOf(int templateId, const ItemVO* item) {
    return item ? item->quality : CheckItem::checkQuality(templateId).value_or(0);
}

std::string marriageLine(int templateId, const ItemVO* item) {
    // Only a ring that carries a marriage gets the line; everything else gets an empty text, which
    // the caller can put before the description without a test.
    if (!item || !item->marryInfo || !CheckItem::isOfCategory(templateId, CATEGORY::EQUIPMENT) ||
        CheckItem::checkSubType(templateId) != Equipment::FASHION_TYPE::RING)
        return "";
    const MarryInfo& marriage = *item->marryInfo;
    const pf::LocalTime date = Util::toLocalTime(marriage.time);
    return fmt::format("{}和{}于{:04}-{:02}-{:02}永结同心，这是他们爱情的见证！\n", marriage.member1.name,
                       marriage.member2.name, date.year, date.month, date.day);
}

}  // namespace

ItemInfo<EquipDetails> checkEquipInfo(int templateId, const ItemVO* item) {
    // Works on a copy, so the caller's record stays as it is. Without a record the piece has the
    // template's quality, strengthen level 0 and no gems.
    ItemVO piece = item ? *item : ItemVO{.quality = qualityOf(templateId, nullptr)};
    // The id that was passed in wins over the one in the record, so that the power and the price
    // below describe the same template as the name.
    piece.templateId = templateId;
    return {.titleLabel1 = CheckItem::checkName(templateId),
            .titleQuality = piece.quality,
            .titleName2 = Util::textWithStringID("TEXT_PACK_ITEM_INFO_NEED_LEVEL"),
            .titleLabel2 = CheckItem::checkLevel(templateId).value_or(0),
            .titleName3 = Util::textWithStringID("TEXT_PACK_ITEM_INFO_COMBAT_POWER"),
            .titleLabel3 = equipment().getEquipFighting(piece),
            .list = {.baseAttri = equipment().checkBaseAttr(templateId, piece.quality),
                     .strengthenAttri = equipment().checkStrengthenAttr(templateId, piece.quality),
                     .strengthenLevel = piece.strengthenLevel,
                     .jewelAttri = equipment().checkJewelAttr(piece),
                     .suitAttri = equipment().checkSuitsInfo(templateId, piece.quality),
                     .price = CheckItem::checkRealPrice(piece),
                     .templateId = templateId,
                     .quality = piece.quality}};
}

ItemInfo<PropDetails> checkInstruInfo(int templateId, const ItemVO* item) {
    // With a record the number shown is that of its own stack; without one it is the total over
    // all stacks in the bag.
    return {.titleLabel1 = CheckItem::checkName(templateId),
            .titleQuality = qualityOf(templateId, item),
            .titleName2 = Util::textWithStringID("TEXT_PACK_ITEM_INFO_NUMBER"),
            .titleLabel2 = item ? item->amount : fw::getDataProxy<PackDataProxy>().getItemCountByTemplateId(templateId),
            .titleName3 = Util::textWithStringID("TEXT_PACK_ITEM_INFO_USE_LEVEL"),
            .titleLabel3 = CheckItem::checkLevel(templateId).value_or(0),
            .list = {.price = CheckItem::checkPrice(templateId).value_or(0),
                     .getWays = CheckItem::checkSource(templateId),
                     .describe = marriageLine(templateId, item) + CheckItem::checkDescribe(templateId)}};
}

double calculateFighting(const PowerValues& values) {
    // For example, hp 90, attack 30 and critical 7 give 10 + 10 + 1 = 21. The fields are doubles,
    // so no division drops its fraction.
    return values.hp / 9 + values.pdef / 6 + values.mdef / 6 + values.attack / 3 +
           (values.critical + values.reduceCritical + values.block + values.reduceBlock) / 7;
}

double calculateJewelFighting(int gemId) {
    const AttributeMap effects = equipment().checkGemEffects(gemId);
    // The crystal value is a percentage: 20 gives a factor of 1.2 on every attribute.
    const double factor = 1 + equipment().getCrystalValueByTemplateId(gemId) / 100;
    const auto total = [&](std::string_view name) { return amountOf(&effects, name).value_or(0) * factor; };
    return powerOf(total, "attack");
}

int calculateEquipFighting(const AttributeMap* base, const AttributeMap* strengthen, int strengthenLevel,
                           const std::vector<Enchase>& gems) {
    double gemPower = 0;
    std::set<int> counted;
    for (const Enchase& gem : gems) {
        if (counted.insert(gem.template_id).second) gemPower += calculateJewelFighting(gem.template_id);
    }
    const auto total = [&](std::string_view name) {
        const auto start = amountOf(base, name);
        // Strengthening only raises what the base has. A base of 90 hp with 9 per level gives 135
        // at level 5, while an attribute found only in the strengthen map counts as 0.
        return start ? *start + amountOf(strengthen, name).value_or(0) * strengthenLevel : 0;
    };
    // The gems' power is added before rounding, so their fractions still count towards the whole
    // number.
    return fw::toInt(fw::round(gemPower + powerOf(total, "attack_ad")));
}

}  // namespace gm::Pack::ItemInfoCheck
