// The sections of the item detail view's list: attributes, gems and suit, or description and sources.
#pragma once

#include "model/pack/item_info_check.h"
#include "platform/geometry/geometry.h"

namespace pf {
class ListView;
}

namespace gm::Pack {

/// Where the texts of a row stand, from its bottom left.
struct RowPlaces {
    pf::Vec2 title;  ///< a heading's
    pf::Vec2 body;   ///< a text's, and a suit tier's count
    pf::Vec2 bonus;  ///< a suit tier's bonus, beside its count
};

/// Only an item with a record has a gem section. `wornPieces` is how many of its suit the hero wears.
void showEquipPanes(pf::ListView& list, const RowPlaces& places, const ItemInfoCheck::EquipDetails& details,
                    bool hasRecord, int wornPieces);
void showPropPanes(pf::ListView& list, const RowPlaces& places, const ItemInfoCheck::PropDetails& details);

}  // namespace gm::Pack
