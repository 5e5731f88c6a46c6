/*
 * Merges the current tab's items with the proxy's cell states into a list of rows. `cellAt` builds
 * each cell anew for every draw and every tap, so the selection, the sale mode and the proxy's
 * sale list are the only sources of its marks. Changing one of these needs just `refreshMarks`,
 * while changed items need a full draw. Cells and rows are both numbered from 1.
 */
#include "screens/pack/pack_grid_view.h"

#include "framework/util/lists.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_events.h"
#include "model/pack/pack_routes.h"

namespace gm::Pack {
namespace {

using SaleMark = PackGrid::SaleMark;

// Rounds up, so that a last row that is partly filled still counts. For 120 cells in rows of 7,
// this gives 126 / 7 = 18, where plain division would give 17 and lose a cell.
constexpr int ROWS = (TOTAL_PACK_GRID + GridRow::CELLS - 1) / GridRow::CELLS;

void floatText(std::string_view textId, const TextArgs& parameters = {}) {
    sendStateEvent(PACK_EVENT.FLOATING_TEXT, Util::textWithStringID(textId, parameters));
}

}  // namespace

PackGridView::PackGridView(pf::WidgetPtr parentWidget)
    : View(std::string(PACK_GRID_VIEW.name)),
      _packProxy(fw::getDataProxy<PackDataProxy>()),
      _parentWidget(std::move(parentWidget)) {}

void PackGridView::initialize() {
    addEventHandler(PACK_EVENT.CLICK_GRID, &PackGridView::onClickGrid);
    addEventHandler(PACK_EVENT.UPDATE_GRID_INFO, &PackGridView::refreshShowItem);
    addEventHandler(PACK_EVENT.OPEN_GRID_SUCCESSFUL, &PackGridView::openGridSuccessful);

    const auto fill = [this](GridRow& row, int index) { drawRow(row, index, &GridRow::show); };
    _listView = Common::RowList<GridRow>::addTo(
        *_parentWidget,
        {.layout = "ui/new_backpack_list_item.json", .count = [] { return ROWS; }, .fill = fill, .gap = 0});
}

// The parent widget belongs to the bag screen, so the list must be taken out of it here.
void PackGridView::finalize() {
    if (_listView) _listView->finalize();
    _parentWidget->removeAllChildren();
}

void PackGridView::showItem(const ItemMap& itemTable, const std::vector<Id64>& itemKeyTable) {
    // The keys decide the order of the cells, and each of them must be in the table. The highlight
    // that follows redraws marks only, not the items.
    _items.clear();
    for (const Id64 id : itemKeyTable) _items.push_back(itemTable.at(id));
    highlightFirstItem();
}

void PackGridView::refreshShowItem() {
    _listView->refresh();
}

void PackGridView::jumpToTop() {
    _listView->jumpToItemByIndex(1);
}

void PackGridView::enterSaleState() {
    _isSaleState = true;
    setGridHighlight(0);
}

// The mode and the sale list are reset first, because `highlightFirstItem` reads the mode and
// redraws the marks from both.
void PackGridView::exitSaleState() {
    _isSaleState = false;
    _packProxy.clearSaleItem();
    highlightFirstItem();
}

void PackGridView::refreshMarks() {
    _listView->forEachRow([this](GridRow& row, int index) { drawRow(row, index, &GridRow::showMarks); });
}

pf::WidgetPtr PackGridView::findCellWidget(int templateId) const {
    for (int number = 1; number <= TOTAL_PACK_GRID; ++number) {
        const ItemPtr item = cellAt(number).item;
        // Turns a cell number into a row number. With rows of 5, cell 5 gives 4 / 5 + 1 = 1 and
        // cell 6 gives 5 / 5 + 1 = 2.
        const GridRow* row = _listView->getRow((number - 1) / GridRow::CELLS + 1);
        if (row && item && item->templateId == templateId) return row->container(number);
    }
    return nullptr;
}

PackGrid PackGridView::cellAt(int number) const {
    PackGrid cell{.gridNumber = number,
                  .gridState = _packProxy.getGridInfo().stateOf(number),
                  .levelShow = _packProxy.getNextNeedLevel()};
    // A cell that is not open leaves here without an item, a highlight or a sale mark, even if the
    // tab has more items than open cells.
    if (cell.gridState != GridState::GRID_STATE_OPEN) return cell;
    if (const ItemPtr* item = fw::elementAt(_items, number)) cell.item = *item;
    cell.highlight = number == _gridHighlight;
    cell.saleMark = saleMarkOf(cell.item);
    return cell;
}

// Items that cannot be sold are shaded, and `toggleSale` ignores them, as it does empty cells.
SaleMark PackGridView::saleMarkOf(const ItemPtr& item) const {
    if (!_isSaleState || !item) return SaleMark::NONE;
    if (_packProxy.isItemForSale(item->id)) return SaleMark::TICKED;
    return CheckItem::checkSellState(item->templateId) ? SaleMark::UNTICKED : SaleMark::SHADED;
}

// With rows of 5, row 2 draws cells 6 to 10. The member pointer chooses between a full draw and
// one of the marks alone.
void PackGridView::drawRow(const GridRow& row, int index, void (GridRow::*draw)(const PackGrid&) const) const {
    for (int place = 1; place <= GridRow::CELLS; ++place) (row.*draw)(cellAt((index - 1) * GridRow::CELLS + place));
}

void PackGridView::setGridHighlight(int number) {
    _gridHighlight = number;
    refreshMarks();
}

// Sale mode has no selected cell, so new items that arrive during it must not bring the frame
// back.
void PackGridView::highlightFirstItem() {
    setGridHighlight(_items.empty() || _isSaleState ? 0 : 1);
}

void PackGridView::onClickGrid(int number) {
    const PackGrid cell = cellAt(number);
    if (_isSaleState) return toggleSale(cell);

    // Counts cells from the end of the open ones up to the tapped one, so a tap asks for all the
    // cells in between too. With 30 open and 4 from `getActivityGrid`, a tap on cell 33 requests
    // 3, and one on cell 40 offers 10 - 4 = 6 for crystals.
    const int beyondOpen = number - _packProxy.getOpenGrid();
    if (cell.item) {
        setGridHighlight(number);
        ITEM_INFO_VIEW.open({.itemId = cell.item->id});
    } else if (cell.gridState == GridState::GRID_STATE_ACTIVIVE) {
        sendStateEvent(PACK_EVENT.TIME_TO_OPEN_PACK, beyondOpen);
    } else if (cell.gridState != GridState::GRID_STATE_OPEN) {
        offerCells(beyondOpen - _packProxy.getActivityGrid(), cell.gridState);
    }
}

void PackGridView::toggleSale(const PackGrid& cell) {
    if (cell.saleMark == SaleMark::TICKED) {
        _packProxy.subSaleItem(cell.item->id);
    } else if (cell.saleMark == SaleMark::UNTICKED && !_packProxy.addSaleItem(cell.item->id)) {
        floatText("TEXT_PACK_SELL_UP_LIMIT");
    }
    refreshMarks();
}

// A count without a price ends in a short text and no question. The count is copied into the
// handler, so agreeing requests exactly the number that was priced.
void PackGridView::offerCells(int count, GridState tapped) {
    const std::optional<int> cost = _packProxy.priceOfCells(count);
    if (!cost) return floatText("TEXT_PACK_GRID_NO_PRICE");

    const std::string currency = CheckItem::checkName(RESOURCE::BOUND_CRYSTAL);
    Confirm box{.buttons = {BUTTON::OK, BUTTON::CANCEL}, .onClose = makeHandle([count](const Answer& answer) {
                                                             if (answer.button == 1)
                                                                 sendStateEvent(PACK_EVENT.DIAMOND_TO_OPEN_PACK, count);
                                                         })};
    if (tapped == GridState::GRID_STATE_COUNTDOWN) {
        box.title.clear();
        box.text =
            Util::textWithStringID("TEXT_PACK_LEVEL_GRID_TIPS", {_packProxy.getNextNeedLevel(), *cost, currency});
    } else {
        box.text = Util::textWithStringID("TEXT_PACK_DIAMOND_OPEN_GRID", {*cost, currency, count});
    }
    prompts().confirm(std::move(box));
}

void PackGridView::openGridSuccessful() {
    const GridVO& cells = _packProxy.getGridInfo();
    // With 35 cells open and an origin of 30, the text names 5.
    floatText("TEXT_PACK_OPEN_GRID_SUCCESSFUL", {cells.openGridNum - cells.openGridOrigin});
}

}  // namespace gm::Pack
