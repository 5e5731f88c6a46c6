// The rows of the market's fold menu: a title for each category of goods, and a row for each goods entry.
#pragma once

#include <string>
#include <vector>

#include "ui/lists/fold_menu.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Market {

struct Goods {
    int id = 0;  ///< item template
    int count = 0;
    int lv = 0;
};

struct GoodsGroup {
    std::string title;
    std::vector<Goods> items;
};

class MarketMenuTitle : public Common::UIMenuItem {
public:
    MarketMenuTitle();
    void setData(const GoodsGroup& group);

private:
    void showSelected(bool selected) override;
};

class MarketMenuItem : public Common::UIMenuItem {
public:
    MarketMenuItem();
    void setData(const Goods& goods);

private:
    void showSelected(bool selected) override;

    std::shared_ptr<Util::UIItemIcon> _icon;
};

}  // namespace gm::Market
