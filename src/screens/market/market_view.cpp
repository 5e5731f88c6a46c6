/*
 * Shows the market screen with a fold menu of goods that are fixed in the code. The refresh button
 * hands the menu another fixed group for the selected title.
 */
#include "screens/market/market_view.h"

#include "model/market/market_command.h"
#include "model/market/market_routes.h"

namespace gm::Market {
namespace {

std::vector<GoodsGroup> shownGoods() {
    const std::vector<Goods> totems = {{500001, 32, 19}, {500002, 21, 65}, {500003, 22, 27}};
    std::vector<Goods> thrice;
    // Repeats the three entries into nine rows, so an id can occur more than once within a group.
    for (int time = 0; time < 3; ++time) thrice.insert(thrice.end(), totems.begin(), totems.end());
    return {{"分类1", {{1, 20, 19}, {2, 21, 21}, {3, 22, 23}}},
            {"图腾", thrice},
            {"武器", {{101002, 20, 45}, {101003, 21, 34}}}};
}

GoodsGroup refreshedGoods() {
    return {"武器二", {{101003, 1, 5}, {101004, 2, 6}, {101005, 3, 7}}};
}

}  // namespace

MarketView::MarketView() : View(std::string(MARKET_VIEW.name), FullScreen) {}

void MarketView::initialize() {
    addCommand<MarketCommand>();
    loadLayout("ui/new_market_buy.json");
    setModal(true);
    const auto holder = child("fg/menu");
    // The menu is sized to its holder, so the layout has to be loaded first.
    _menu = pf::make<MarketMenu>(holder->size(), shownGoods());
    _menu->addToParent(*holder, {}, 1);
    onTap("closeBtn", &MarketView::closeView);
    onTap("fg/Button_refresh", &MarketView::refresh);
}

void MarketView::finalize() {
    // The test covers a view that ends before initialize has made the menu.
    if (_menu) _menu->finalize();
}

void MarketView::refresh() {
    _menu->refreshSelectedTitle(refreshedGoods());
}

}  // namespace gm::Market
