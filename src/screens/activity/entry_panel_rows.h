// What the entry panels of the timed activities show alike: the name, hours and awards of their activity's row.
#pragma once

#include <vector>

namespace pf {
class Widget;
}

namespace gm::Activity {

/// Fills `panel/desc`, `panel/opentime` and the award cells of `panel/bg3` from the row of
/// `t_operation_activity_table`; leaves them as laid out when the table has no such row.
void showActivityRow(pf::Widget& layout, int activityId);

/// An item cell with its tip for each item id, 81 apart from x 40 and as large as the mark `cellSize` of `cells`.
void addAwardCells(pf::Widget& cells, const std::vector<int>& itemIds);

}  // namespace gm::Activity
