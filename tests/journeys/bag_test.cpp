/*
 * Drives the bag window through a single sale, a bulk sale, the use of an item and the opening of
 * locked cells, checking each against the counts in the pack's data proxy. Cells are picked by
 * predicate from the proxy's item order and then turned into screen positions, so the list's
 * scroll position has to be tracked between taps.
 */
#include "support/app/journey.h"

#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_routes.h"

namespace gm {
namespace {

using namespace Pack;

struct BagJourney : test::Journey {
    static PackDataProxy& bag() { return fw::getDataProxy<PackDataProxy>(); }

    /// The cells, from 1, whose templates pass the test.
    static std::vector<int> cellsWhere(bool (*wanted)(int templateId)) {
        std::vector<int> cells;
        int cell = 1;
        for (const ItemPtr& item : bag().getItems()) {
            if (wanted(item->templateId)) cells.push_back(cell);
            ++cell;
        }
        return cells;
    }

    /// Drags the list, a row at a time, until the cell's row is on top, and taps the cell.
    void tapCell(int cell) {
        constexpr double ROW = 95;
        constexpr int LAST_TOP_ROW = 26;
        const pf::Rect list = pilot::findOnScreen("frame/listview")->worldBox();
        const int row = (cell - 1) / 4;
        // Only the rows not yet scrolled past are dragged, and the top row stops at 26. Cell 110
        // lies in row 27, so it is tapped one and a half rows below the list's top and 144 points
        // from its left edge.
        for (; topRow < std::min(row, LAST_TOP_ROW); ++topRow) {
            pilot::drag(list.center(), list.center() + pf::Vec2(0, ROW), [this] { step(); });
        }
        pilot::tapAt({list.x + ((cell - 1) % 4 + 0.5) * 96, list.top() - (row - topRow + 0.5) * ROW});
        step(0.5);
    }

    void confirmAndAwait(std::string_view toast) {
        step(0.5);
        tap("btn_ok");
        awaitText(toast);
        // Two sales in a row await the same toast, and one still on screen would satisfy the
        // second wait too early.
        step(4);
    }

    int topRow = 0;
};

TEST_F(BagJourney, SellsUsesAndOpensCells) {
    signIn("demo");
    step(1);
    tap("bag");
    awaitView(PACK_VIEW.name);
    step(1);

    // Cells count from 1 and the item list from 0, hence the subtraction.
    const ItemPtr sold = bag().getItems().at(cellsWhere(CheckItem::checkSellState).at(0) - 1);
    const int pieces = bag().getItemCountByTemplateId(sold->templateId);
    tapCell(cellsWhere(CheckItem::checkSellState).at(0));
    tap("出售");
    confirmAndAwait("出售成功");
    EXPECT_EQ(bag().getItemCountByTemplateId(sold->templateId), pieces - 1);

    topRow = 0;  // a sale scrolls back
    const int stacks = bag().getItemsTotal();
    tap("批量出售");
    for (const int place : {0, 1}) tapCell(cellsWhere(CheckItem::checkSellState).at(place));
    tap("出售");
    confirmAndAwait("出售成功");
    EXPECT_EQ(bag().getItemsTotal(), stacks - 2);

    topRow = 0;
    tapCell(cellsWhere(CheckItem::isUseDirectly).at(0));
    tap("使用");
    confirmAndAwait("使用成功");

    const int cells = bag().getOpenGrid();
    tapCell(cells + 2);
    awaitText("成功开启2个格子");
    // The open count is read afresh, as the first opening has already raised it by 2; the 3 opened
    // here make the 5 checked below.
    tapCell(bag().getOpenGrid() + bag().getActivityGrid() + 3);
    confirmAndAwait("成功开启3个格子");
    EXPECT_EQ(bag().getOpenGrid(), cells + 5);
    tap("button_close");
    EXPECT_FALSE(PACK_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
