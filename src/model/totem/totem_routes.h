// The screens that the totem tab opens: the totem types to choose from, and the bag's elements of one type.
#pragma once

#include <functional>

#include "model/core/route.h"
#include "model/pack/item_vo.h"
#include "model/totem/totem_vo.h"

namespace tables {
struct TotemType;
}

namespace gm {

struct MaterialListArgs {
    Pack::ItemList materialList{};
    int raceOrCommon = 0;  ///< 1 for the race element's position
    std::function<void(const Pack::ItemVO&)> selectedCallback{};
};

/// A slot that holds a totem, by its position.
struct SetTotem {
    int pos = 0;
    Totem::TotemPos data{};
};

struct TotemListArgs {
    int selectedTotemId = 0;  ///< of the slot being edited; 0 when it holds none
    std::vector<SetTotem> inlayedList{};
    std::function<void(const tables::TotemType&)> selector{};
};

inline constexpr Route<MaterialListArgs> TOTEM_MATERIAL_LIST{"Totem.MaterialList"};
inline constexpr Route<TotemListArgs> TOTEM_LIST{"Totem.TotemList"};

}  // namespace gm
