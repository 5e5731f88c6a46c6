/*
 * Answers each question about an item template by looking its id up in the static tables anew, so
 * nothing is remembered between calls. Most answers pass through cellOf, which turns a missing row
 * into an absent value; the text getters then turn that into an empty string and the yes-or-no
 * ones into false. Two functions also need live data: checkRealPrice asks the equipment proxy for
 * strengthening steps, and checkEquipStoneUp goes through the gems in the bag.
 */
#include "model/pack/check_item.h"

#include <cmath>

#include "framework/util/math.h"
#include "model/core/constants.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_equip_template_table.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_item_props_table.h"
#include "tables/t_item_template_table.h"

namespace gm::Pack::CheckItem {
namespace {

using tables::GemstoneTemplate;
using tables::ItemProps;
using tables::ItemTemplate;

// The member pointer picks both the table and the column, so one lookup serves any row type that
// has a template_id. The cell is copied out.
template <class Row, class T>
std::optional<T> cellOf(int id, T Row::*column) {
    const Row* row = tables::find(&Row::template_id, id);
    return row ? std::optional(row->*column) : std::nullopt;
}

std::optional<SystemLink> linkOf(int id, int ItemProps::*system, std::vector<tables::Cell> ItemProps::*parameters) {
    const ItemProps* row = tables::find(&ItemProps::template_id, id);
    if (!row) return std::nullopt;
    return SystemLink{row->*system, ViewOptions::from(row->*parameters)};
}

}  // namespace

const ItemTemplate* findTemplate(int id) {
    return tables::find(&ItemTemplate::template_id, id);
}

std::optional<ItemType> checkType(int id) {
    const ItemTemplate* row = findTemplate(id);
    if (!row) return std::nullopt;
    return ItemType{row->category_id, row->sub_category_id};
}

std::optional<int> checkSubType(int id) {
    return cellOf(id, &ItemTemplate::sub_category_id);
}

bool isOfCategory(int id, int category) {
    // An absent value equals no number, so an unknown id belongs to no category, not even to 0.
    return cellOf(id, &ItemTemplate::category_id) == category;
}

bool checkItemIsFashion(int id) {
    const auto type = checkType(id);
    // The category has to be tested as well: a gift is a prop of sub-type 71, which is above
    // SLOT_END and would otherwise pass for a fashion.
    return type && type->category == CATEGORY::EQUIPMENT && SUB_TYPE::isFashion(type->subType);
}

std::string checkName(int id) {
    return cellOf(id, &ItemTemplate::name).value_or("");
}

std::string checkDescribe(int id) {
    return cellOf(id, &ItemTemplate::description).value_or("");
}

std::optional<int> checkQuality(int id) {
    return cellOf(id, &ItemTemplate::quality);
}

std::optional<int> checkExtraIcon(int id) {
    return cellOf(id, &ItemTemplate::extra_icon);
}

std::optional<int> checkEquipModule(int id) {
    return cellOf(id, &tables::EquipTemplate::str_module);
}

std::optional<int> checkLevel(int id) {
    return cellOf(id, &ItemTemplate::need_level);
}

std::optional<int> checkNeedCareer(int id) {
    return cellOf(id, &ItemTemplate::need_career);
}

std::optional<int> checkNeedSex(int id) {
    return cellOf(id, &ItemTemplate::need_sex);
}

std::optional<int> checkNeedMarry(int id) {
    return cellOf(id, &ItemTemplate::marriage);
}

std::optional<int> checkCanUse(int id) {
    return cellOf(id, &ItemProps::can_use);
}

bool isUseDirectly(int id) {
    const auto type = checkType(id);
    if (!type || type->category != CATEGORY::PROP) return false;
    // The 7 here is a sub-type of props and has nothing to do with SLOT_END, which divides
    // equipment.
    return type->subType == 7 || (type->subType >= 70 && type->subType <= 74);
}

std::optional<SystemLink> checkUseSystem(int id) {
    return linkOf(id, &ItemProps::use_system_id, &ItemProps::use_system_pars);
}

std::optional<SystemLink> checkGetSystem(int id) {
    return linkOf(id, &ItemProps::get_system_id, &ItemProps::get_system_pars);
}

std::string checkSource(int id) {
    return cellOf(id, &ItemProps::source).value_or("");
}

std::optional<int> checkGiftDrop(int id) {
    const ItemProps* row = tables::find(&ItemProps::template_id, id);
    // The cell can hold something other than a number, so its kind is tested before number() is
    // read.
    if (!row || !row->use_quality.isNumber() || row->use_quality.number() == 0) return std::nullopt;
    return static_cast<int>(row->use_quality.number());
}

bool checkSellState(int id) {
    return cellOf(id, &ItemTemplate::can_sell) == 1;
}

std::string checkSellType(int id) {
    // A missing row becomes sell type 0, which getSellTypeName answers with an empty text.
    return getSellTypeName(cellOf(id, &ItemTemplate::sell_type).value_or(0));
}

std::string getSellTypeName(int sellType) {
    // Currencies have item templates of their own, so their names come from the same table.
    if (sellType == 1) return checkName(RESOURCE::GOLD);
    return sellType == 2 ? checkName(RESOURCE::BOUND_CRYSTAL) : "";
}

std::optional<int> checkPrice(int id) {
    return cellOf(id, &ItemTemplate::sell_copper);
}

int checkRealPrice(const ItemVO& item) {
    constexpr double SHARE_REPAID = 0.8;
    const ItemTemplate* row = findTemplate(item.templateId);
    if (!row) return 0;
    double price = row->sell_copper;
    const auto& equipment = fw::getDataProxy<Equipment::EquipmentDataProxy>();
    // Steps are looked up by the level they start from, so a piece at level 2 pays back steps 0
    // and 1. With a base price of 100 and steps that cost 50 and 100, the result is 100 + 40 + 80
    // = 220.
    for (int level = 0; row->category_id == CATEGORY::EQUIPMENT && level < item.strengthenLevel; ++level) {
        const auto* step = equipment.checkStrengthen(row->sub_category_id, level);
        // A level without a table row ends the sum but keeps what was added so far.
        if (!step) break;
        price += SHARE_REPAID * step->cost_copper;
    }
    // Rounding once at the end keeps the fractions of the single steps from being lost.
    return fw::toInt(fw::round(price));
}

bool checkEquipStoneUp(int gemId) {
    const auto kind = checkSubType(gemId);
    const auto level = cellOf(gemId, &GemstoneTemplate::level);
    if (!kind || !level) return false;
    double sum = 0;
    for (const ItemPtr& gem : fw::getDataProxy<PackDataProxy>().getItemByType(CATEGORY::GEM, kind)) {
        const auto gemLevel = cellOf(gem->templateId, &GemstoneTemplate::level);
        if (gemLevel && *gemLevel <= *level) sum += static_cast<double>(*gemLevel) * gem->amount;
    }
    return sum >= std::pow(2, *level - 1);
}

}  // namespace gm::Pack::CheckItem
