// Every question about an item template. For an id without a row, a text is empty and any other answer is absent.
#pragma once

#include <optional>
#include <string>

#include "model/core/view_options.h"
#include "model/pack/item_vo.h"

namespace tables {
struct ItemTemplate;
}

namespace gm::Pack::CheckItem {

/// The template's row, or null.
const tables::ItemTemplate* findTemplate(int id);

struct ItemType {
    int category = 0;  ///< a CATEGORY
    int subType = 0;
};
std::optional<ItemType> checkType(int id);
std::optional<int> checkSubType(int id);
bool isOfCategory(int id, int category);
bool checkItemIsFashion(int id);

std::string checkName(int id);
std::string checkDescribe(int id);
std::optional<int> checkQuality(int id);

// Its icon's picture is found by "ui/icons/item_picture.h".
std::optional<int> checkExtraIcon(int id);
/// The model of a fashion, or the effect of a ring.
std::optional<int> checkEquipModule(int id);

// Who may use it.
std::optional<int> checkLevel(int id);
std::optional<int> checkNeedCareer(int id);
std::optional<int> checkNeedSex(int id);
std::optional<int> checkNeedMarry(int id);

// Using and getting it.
struct SystemLink {
    int systemId = 0;
    ViewOptions parameters{};
};
std::optional<int> checkCanUse(int id);
/// Whether the bag uses it by a request, instead of opening a feature.
bool isUseDirectly(int id);
std::optional<SystemLink> checkUseSystem(int id);
std::optional<SystemLink> checkGetSystem(int id);
/// Where it comes from; "0" for an item without sources.
std::string checkSource(int id);
/// The drop that a gift pack holds (its props row's `use_quality`), absent without a row or with 0 there.
std::optional<int> checkGiftDrop(int id);

// Selling it.
/// Whether it can be sold.
bool checkSellState(int id);
/// The name of the currency that it sells for.
std::string checkSellType(int id);
std::string getSellTypeName(int sellType);
std::optional<int> checkPrice(int id);
/// The price of one piece, with a share of what strengthening it has cost.
int checkRealPrice(const ItemVO& item);

/// Whether the bag's gems of its kind would raise this inlaid gem.
bool checkEquipStoneUp(int gemId);

}  // namespace gm::Pack::CheckItem
