/*
 * Fills the two kinds of rows in the market's fold menu. Each row loads its own layout when built,
 * takes its texts from setData, and shows its selected state through showSelected, overridden from
 * UIMenuItem.
 */
#include "screens/market/market_menu_rows.h"

#include <fmt/core.h>

#include "model/pack/check_item.h"
#include "platform/layout/layout.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Market {

MarketMenuTitle::MarketMenuTitle() : UIMenuItem(pf::loadLayout("ui/new_title_item.json")) {}

void MarketMenuTitle::setData(const GoodsGroup& group) {
    ui()->child<pf::Label>("LabName")->setText(group.title);
}

void MarketMenuTitle::showSelected(bool selected) {
    ui()->child<pf::Image>("ImgState")->setPicture(selected ? "20_18_downImg.png" : "20_18_upImg.png");
}

// The icon is added once here and setData just changes it, so filling a row again doesn't stack a
// second icon in the cell.
MarketMenuItem::MarketMenuItem() : UIMenuItem(pf::loadLayout("ui/new_gemstone_item1.json")) {
    _icon = Util::addCentred<Util::UIItemIcon>(*ui()->child("ItemCell"));
}

void MarketMenuItem::setData(const Goods& goods) {
    _icon->setItemId(goods.id);
    _icon->setCount(goods.count);
    _icon->setHasTip(true);
    ui()->child<pf::Label>("ItemName")->setText(Pack::CheckItem::checkName(goods.id));
    ui()->child<pf::Label>("ItemLvl")->setText(fmt::format("Lv.{}", goods.lv));
}

void MarketMenuItem::showSelected(bool selected) {
    ui()->child("ImgSelected")->setVisible(selected);
}

}  // namespace gm::Market
