// The records of the totems: the four slots, their elements, and what an upgrade costs.
#pragma once

#include <map>
#include <vector>

#include "framework/binding/property.h"

namespace gm::Totem {

enum class TOTEM_STATE { LOCKED, UN_ACTIVED, ACTIVED };

/// One of a totem's three element positions; the first takes the race's element.
struct MaterialPos {
    int pos = 0;
    int material_id = 0;   ///< the item template; 0 is empty
    bool is_mock = false;  ///< only shows what an empty position needs
};

struct TotemPos {
    int pos = 0;  ///< 1 to 4
    TOTEM_STATE state = TOTEM_STATE::LOCKED;
    int totem_id = 0;  ///< 0 is no totem
    std::vector<MaterialPos> material_list{};
};

struct TotemVo {
    /// By position; a slot without a record is locked. Only a whole new list is announced.
    fw::Property<std::map<int, TotemPos>> totemPosList;
};

enum class Operate { INLAY = 1, REMOVE, SET_TOTEM };

struct TotemUpdate {
    TotemPos updatedTotem{};
    Operate operate = Operate::INLAY;
};

/// What an upgrade takes of one element level.
struct MaterialCost {
    int materialId = 0;
    int srcCount = 0;     ///< held, and made by the level below
    int targetCount = 0;  ///< what those would make of the next level
    int needCount = 0;    ///< to take from the bag
};
/// By element level.
using UpgradeCost = std::map<int, MaterialCost>;

}  // namespace gm::Totem
