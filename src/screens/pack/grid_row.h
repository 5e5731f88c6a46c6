// One recycled row of the bag's grid: it draws four cells and reports the taps on them.
#pragma once

#include "model/pack/pack_vo.h"
#include "platform/widgets/widget.h"

namespace gm::Pack {

/// What one cell of the bag shows.
struct PackGrid {
    enum class SaleMark { NONE, UNTICKED, TICKED, SHADED };

    int gridNumber = 0;  ///< from 1
    GridState gridState = GridState::GRID_STATE_OPEN;
    ItemPtr item{};
    bool highlight = false;
    SaleMark saleMark = SaleMark::NONE;
    int levelShow = 0;  ///< the level at which the next cell opens
};

class GridRow {
public:
    static constexpr int CELLS = 4;

    explicit GridRow(pf::Widget& row);

    /// The widget of a cell of this row.
    pf::WidgetPtr container(int gridNumber) const;

    void show(const PackGrid& cell) const;
    /// Redraws only the selection frame and the marks of the batch sale.
    void showMarks(const PackGrid& cell) const;

private:
    pf::WidgetPtr _layer;
};

}  // namespace gm::Pack
