// The bag's 120 cells in a scrolling list, and what a tap on each kind of cell does.
#pragma once

#include "framework/view.h"
#include "model/pack/pack_data_proxy.h"
#include "screens/pack/grid_row.h"
#include "ui/lists/row_list.h"

namespace gm::Pack {

/// It has no layer of its own: the list lies in a widget of the bag screen.
class PackGridView : public fw::View {
public:
    explicit PackGridView(pf::WidgetPtr parentWidget);
    void initialize() override;

    /// Puts a tab's items into the open cells, from the first on; those without a cell stay unseen. Follow it with
    /// `refreshShowItem` or `jumpToTop`, which draw.
    void showItem(const ItemMap& itemTable, const std::vector<Id64>& itemKeyTable);
    void refreshShowItem();
    void jumpToTop();

    void enterSaleState();
    /// Also empties the sale list.
    void exitSaleState();
    /// Redraws the selection frame and the sale marks of the rows in view.
    void refreshMarks();

    /// The first cell among the rows in view that holds the template, or null.
    pf::WidgetPtr findCellWidget(int templateId) const;

private:
    void finalize() override;

    PackGrid cellAt(int number) const;
    PackGrid::SaleMark saleMarkOf(const ItemPtr& item) const;
    void drawRow(const GridRow& row, int index, void (GridRow::*draw)(const PackGrid&) const) const;
    void setGridHighlight(int number);
    void highlightFirstItem();

    void onClickGrid(int number);
    void toggleSale(const PackGrid& cell);
    void offerCells(int count, GridState tapped);
    void openGridSuccessful();

    PackDataProxy& _packProxy;
    pf::WidgetPtr _parentWidget;
    std::shared_ptr<Common::RowList<GridRow>> _listView;
    ItemList _items;
    int _gridHighlight = 0;  ///< 0 is no cell
    bool _isSaleState = false;
};

}  // namespace gm::Pack
