// One stack of one item: in the bag, worn by the player or a hero, or shown by another player.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/id64.h"

namespace p14 {
class item_detail_info;
}

namespace gm::Pack {

/// The `category_id` of an item template.
namespace CATEGORY {
inline constexpr int EQUIPMENT = 1;
inline constexpr int GEM = 2;
inline constexpr int PROP = 3;
inline constexpr int MOON_STONE = 5;
inline constexpr int AOYI_STONE = 6;
}  // namespace CATEGORY

/// The `sub_category_id` values with a fixed meaning.
namespace SUB_TYPE {
inline constexpr int EXP_POTION = 2;
inline constexpr int LUCKY_STONE = 12;
inline constexpr int TOTEM_MATERIAL = 27;
inline constexpr int GIFT = 71;

/// Equipment below this is worn in a slot, and above it is a fashion.
inline constexpr int SLOT_END = 7;
constexpr bool isSlot(int subType) {
    return subType < SLOT_END;
}
constexpr bool isFashion(int subType) {
    return subType > SLOT_END;
}
}  // namespace SUB_TYPE

/// Where an item lies.
namespace BAG_TYPE {
inline constexpr int BAG = 1;
inline constexpr int WORN_BY_PLAYER = 10;
inline constexpr int WORN_BY_HERO = 11;
}  // namespace BAG_TYPE

/// A gem in one inlay slot.
struct Enchase {
    int enchase_index = 0;
    int template_id = 0;

    bool operator==(const Enchase&) const = default;
};

/// The marriage that is written on a wedding ring.
struct MarryInfo {
    struct Member {
        Id64 id{};
        std::string name{};
    };

    int time = 0;
    Member member1{};
    Member member2{};
};

struct ItemVO {
    Id64 id{};
    int templateId = 0;
    int amount = 0;
    int bagType = 0;
    Id64 owner{};  ///< the wearer; zero is the player
    bool isExist = true;
    bool isBind = false;
    int quality = 0;
    int strengthenLevel = 0;
    int createTime = 0;
    std::vector<Enchase> enchaseList{};
    std::optional<MarryInfo> marryInfo{};

    // Written by the queries that sort or list by power.
    int fight = 0;
    int subType = 0;

    static ItemVO from(const p14::item_detail_info& entry);

    /// The bag shows higher keys first.
    int bagSortId() const;
};

using ItemPtr = std::shared_ptr<ItemVO>;
using ItemList = std::vector<ItemPtr>;
using ItemMap = std::map<Id64, ItemPtr>;

}  // namespace gm::Pack
