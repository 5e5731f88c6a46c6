// The records in which the equipment rules answer: attributes, gems, suits and the refine state.
#pragma once

#include <string_view>

#include "model/pack/item_vo.h"
#include "tables/cell.h"
#include "tables/tuples/attribute_change.h"

namespace gm::Equipment {

/// The sub-categories of the two fashion slots.
namespace FASHION_TYPE {
inline constexpr int SUIT = 11;
inline constexpr int RING = 12;
}  // namespace FASHION_TYPE

/// Changes by attribute key, as the tables hold them.
using AttributeMap = tables::Record<tables::AttributeChange>;
/// Null when the map is missing or lacks the key.
const tables::AttributeChange* findAttribute(const AttributeMap* map, std::string_view key);

/// The display name of an attribute key; an unknown key shows as it is.
std::string attrByNumber(std::string_view key);

struct AttributeEntry {
    std::string type{};  ///< "+" adds the value; "*" is a share out of 10000
    double value = 0;
    std::string description{};  ///< "生命+120", "攻击+2.5%"
};
using AttributeEntries = std::map<std::string, AttributeEntry>;
AttributeEntries describeAttributes(const AttributeMap& map);

struct AttributeLine {
    std::string key{};
    double val = 0;
};

struct JewelEntry {
    std::string type{};  ///< the attribute key
    int value = 0;
};

struct SuitInfo {
    struct Bonus {
        int suitNum = 0;  ///< pieces to wear
        AttributeEntries suitAttrs{};
        bool activated = false;
    };

    std::string suitName{};
    std::vector<int> suitList{};  ///< the templates of its pieces
    std::vector<Bonus> suitInfo{};
};

struct SuitCount {
    std::optional<SuitInfo> suit{};
    int count = 0;
};

struct CrystalVO {
    int refineLevel = 0;
    int refineExp = 0;
};

/// Worn items by their sub-category.
using WornItems = std::map<int, Pack::ItemPtr>;

}  // namespace gm::Equipment
