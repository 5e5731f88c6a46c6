// The cost lists that the equipment tables hold as text.
#pragma once

#include "tables/tuples/item_count.h"

namespace tables {

/// Reads "{{301001,1},{321101,100}}", or the same with square brackets. Throws on anything else.
std::vector<ItemCount> parseCostList(std::string_view text);

}  // namespace tables
