// One kind of gem, moon stone or secret-art stone, and what compounding it takes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/id64.h"
#include "tables/tuples/attribute_amount.h"

namespace gm {

struct StoneVo {
    StoneVo() = default;
    /// A template that is no stone leaves every field as it is here.
    explicit StoneVo(int templateId, std::optional<Id64> itemId = {});

    std::optional<Id64> id;  ///< when it stands for one stack of the bag
    std::optional<int> tempId;
    std::string name;
    std::string icon = "1";
    int type = 2;  ///< the item category
    int quality = 1;
    int subType = 0;  ///< the kind within the category
    int stoneLvl = 1;
    std::vector<tables::AttributeAmount> property;
    int proType = 0;
    std::string proDesc;
    int targetId = 0;   ///< the template of the next level; 0 at the highest
    int needCount = 1;  ///< how many of these make one of that
    int compCost = 0;
    int count = 0;  ///< how many are held

    int targetLvl() const { return stoneLvl + 1; }
};

/// Stones to take from the bag. The count may be 0, and the template then too.
struct StoneCost {
    int tempId = 0;
    int count = 0;

    bool operator==(const StoneCost&) const = default;
};

}  // namespace gm
