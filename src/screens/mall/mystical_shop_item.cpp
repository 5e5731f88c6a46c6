/*
 * Draws two offers per row and carries a purchase up to the server request. setData joins the
 * server's offer, which gives discount and sold-out flag, with the goods table's row, which gives
 * name, item and list price. The price it computes is both shown and handed to buy, so the
 * question and the purse check use the same figure.
 */
#include "screens/mall/mystical_shop_item.h"

#include <fmt/core.h>

#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/util.h"
#include "model/mall/mall_events.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_routes.h"
#include "protocol/p36.pb.h"
#include "screens/mall/crystal_store_rules.h"
#include "tables/t_mystical_shop_table.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Mall {
namespace {

// A discount is the percentage still to be paid: 85 means 85 of 100, and 100 means no reduction.
constexpr int FULL_PRICE = 100;

const char* currencyName(int moneyType) {
    switch (moneyType) {
        case 1: return "金币";
        case 2: return "水晶";
        default: return "绑定水晶";
    }
}

/// Asks, checks the purse and the bag, and asks the server.
void buy(const tables::MysticalShop& goods, int price) {
    const std::string question = fmt::format("确定用{}{}兑换{}个{}吗？", price, currencyName(goods.money_type),
                                             goods.item_num, goods.goods_name);
    // The checks run when the player confirms, not when the question opens, so they see the purse
    // and bag of that moment. The goods are captured by reference and must outlive the prompt;
    // they come from the goods table, not from the row.
    prompts().ask(question, [&goods, price] {
        if (purseFor(goods.money_type) < price) {
            // The gold routine offers nothing unasked; the player is told here that gold is short.
            if (goods.money_type != static_cast<int>(Currency::GOLD)) return prompts().queryRecharge();
            if (!Util::useGold(std::nullopt)) prompts().toast("金币不足");
            return;
        }
        if (fw::getDataProxy<Pack::PackDataProxy>().isPackFull()) {
            return prompts().ask("背包空间不足，是否进行扩充？", [] { PACK_VIEW.open(); });
        }
        sendStateEvent(MALL_EVENT.MYSTICAL_ITEM_BUY, goods.goods_id);
    });
}

}  // namespace

int currentPrice(int price, int discount) {
    // Adding 99 before the division rounds up: 99 at 85 gives (8415 + 99) / 100 = 85, while an
    // exact 200 at 50 stays 100. The product is formed in 64 bits so that a large price does not
    // overflow.
    return static_cast<int>((std::int64_t{price} * discount + FULL_PRICE - 1) / FULL_PRICE);
}

MysticalShopItem::MysticalShopItem(pf::Widget& row)
    : _slots{bindSlot(*row.child<pf::Widget>("item_1")), bindSlot(*row.child<pf::Widget>("item_2"))} {}

MysticalShopItem::Slot MysticalShopItem::bindSlot(pf::Widget& root) {
    Slot slot;
    slot.root = std::static_pointer_cast<pf::Widget>(root.shared_from_this());
    slot.iconHolder = root.child<pf::Widget>("img_itemicon");
    slot.name = root.child<pf::Label>("name");
    slot.origPanel = root.child<pf::Widget>("origPanel");
    slot.originalPrice = slot.origPanel->child<pf::Label>("lbl_original_price");
    slot.originalCurrency = slot.origPanel->child<pf::Widget>("img_original_price");
    slot.curPanel = root.child<pf::Widget>("curPanel");
    slot.currentPrice = slot.curPanel->child<pf::Label>("lbl_current_price");
    slot.currentCurrency = slot.curPanel->child<pf::Widget>("img_current_price");
    slot.buy = root.child<pf::Widget>("button_get");
    slot.sellOut = root.child<pf::Widget>("img_sellout");
    // Remembered at binding, before setData first moves the panel.
    slot.curPanelY = slot.curPanel->position().y;
    return slot;
}

void MysticalShopItem::setData(int index, const p36::bm_item* offer) {
    // Slots count from 1; at() throws on an index outside 1 and 2.
    Slot& slot = _slots.at(index - 1);
    const auto* goods = offer ? tables::find(&tables::MysticalShop::goods_id, offer->bt_item_id()) : nullptr;
    // The old handler goes before anything can return, so a reused row cannot buy its previous
    // offer.
    slot.buy->setOnTap(nullptr);
    slot.root->setVisible(goods != nullptr);
    slot.buy->setTouchEnabled(goods != nullptr);
    if (!goods) return;

    // Each fill adds a new icon, so the previous one must be taken off or they would pile up in
    // the holder.
    if (slot.icon) slot.icon->removeFromParent();
    slot.icon = Util::addCentred<Util::UIItemIcon>(*slot.iconHolder);
    slot.icon->setItemId(goods->item_id);
    slot.icon->setCount(goods->item_num);
    slot.icon->setHasTip(true);
    // The icon takes a fraction: 85 becomes 0.85.
    slot.icon->setDiscount(offer->discount() / 100.0);
    slot.name->setText(goods->goods_name);

    const bool forSale = offer->flag() == 0;
    slot.sellOut->setVisible(!forSale);
    Util::setShown(slot.buy, forSale);

    const int price = currentPrice(goods->price, offer->discount());
    slot.currentPrice->setText(std::to_string(price));
    setCurrencyPicture(slot.currentCurrency, goods->money_type);
    const bool discounted = offer->discount() < FULL_PRICE;
    slot.origPanel->setVisible(discounted);
    slot.originalPrice->setText(std::to_string(goods->price));
    setCurrencyPicture(slot.originalCurrency, goods->money_type);
    // Without a discount the list price is hidden and the current price moves to its height. With
    // one, the panel must go back to the layout's height, because the row may have shown a
    // full-price offer before.
    slot.curPanel->setPosition(
        {slot.curPanel->position().x, discounted ? slot.curPanelY : slot.origPanel->position().y});
    if (forSale) slot.buy->setOnTap([goods, price] { buy(*goods, price); });
}

}  // namespace gm::Mall
