// Gathers what the item detail view shows about one item, and estimates the power of equipment.
#pragma once

#include "model/equipment/equipment_vo.h"

namespace gm::Pack::ItemInfoCheck {

struct EquipDetails {
    const Equipment::AttributeMap* baseAttri = nullptr;
    const Equipment::AttributeMap* strengthenAttri = nullptr;  ///< per level
    int strengthenLevel = 0;
    std::map<int, Equipment::JewelEntry> jewelAttri{};  ///< by gem template
    std::optional<Equipment::SuitInfo> suitAttri{};
    int price = 0;
    int templateId = 0;
    int quality = 0;
};

struct PropDetails {
    int price = 0;
    std::string getWays{};  ///< "0" for an item without sources
    std::string describe{};
};

template <class Details>
struct ItemInfo {
    std::string titleLabel1{};  ///< the name, shown in the colour of `titleQuality`
    int titleQuality = 0;
    std::string titleName2{};
    int titleLabel2 = 0;
    std::string titleName3{};
    int titleLabel3 = 0;
    Details list{};
};

/// Without a record, both work from the template alone. Fashions take the second, like everything but equipment.
ItemInfo<EquipDetails> checkEquipInfo(int templateId, const ItemVO* item = nullptr);
ItemInfo<PropDetails> checkInstruInfo(int templateId, const ItemVO* item = nullptr);

struct PowerValues {
    double hp = 0, pdef = 0, mdef = 0, attack = 0, critical = 0, reduceCritical = 0, block = 0, reduceBlock = 0;
};
double calculateFighting(const PowerValues& values);
/// With the player's refine bonus.
double calculateJewelFighting(int gemId);
/// A missing map counts as empty, and each gem template once.
int calculateEquipFighting(const Equipment::AttributeMap* base, const Equipment::AttributeMap* strengthen,
                           int strengthenLevel, const std::vector<Enchase>& gems);

}  // namespace gm::Pack::ItemInfoCheck
