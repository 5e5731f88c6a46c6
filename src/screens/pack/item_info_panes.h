// The sections of the item detail view's list: attributes, gems and suit, or description and sources.
#pragma once

#include "model/pack/item_info_check.h"

namespace pf {
class ListView;
}

namespace gm::Pack {

/// Only an item with a record has a gem section. `wornPieces` is how many of its suit the hero wears.
void showEquipPanes(pf::ListView& list, const ItemInfoCheck::EquipDetails& details, bool hasRecord, int wornPieces);
void showPropPanes(pf::ListView& list, const ItemInfoCheck::PropDetails& details);

}  // namespace gm::Pack
