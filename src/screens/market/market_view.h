// The market: its categories of goods in a fold menu, and a refresh that puts other goods in the open category.
#pragma once

#include "framework/view.h"
#include "screens/market/market_menu_rows.h"

namespace gm::Market {

using MarketMenu = Common::UIMenuList<GoodsGroup, MarketMenuTitle, MarketMenuItem>;

class MarketView : public fw::View {
public:
    MarketView();
    void initialize() override;

    MarketMenu& menu() const { return *_menu; }
    /// The open category takes the second set of goods; with none open nothing changes.
    void refresh();

private:
    void finalize() override;

    std::shared_ptr<MarketMenu> _menu;
};

}  // namespace gm::Market
