/*
 * Holds what offer slots share: emptying a slot, showing its prices and switching its touch. A
 * slot is cleared before it is filled, and showPrices then gives the buy button its handler, which
 * raises ITEM_VIEW_WILL_BUY with the offer's id.
 */
#include "screens/mall/offer_pair.h"

#include "framework/events/event.h"
#include "model/mall/mall_events.h"
#include "platform/widgets/image.h"
#include "tables/t_mall_items_table.h"
#include "ui/icons/item_icon.h"

namespace gm::Mall {
namespace {

const char* currencyPicture(int currencyType) {
    switch (currencyType) {
        case 1: return "jinbi.png";
        case 2: return "shuijing.png";
        default: return "bangdingshuijing.png";
    }
}

}  // namespace

void setCurrencyPicture(const pf::WidgetPtr& image, int currencyType) {
    // The cast is unchecked, so the widget passed must really be a pf::Image.
    std::static_pointer_cast<pf::Image>(image)->setPicture(currencyPicture(currencyType));
}

void OfferSlot::clear(const tables::MallItems* offer) {
    if (icon) icon->removeFromParent();
    icon = nullptr;
    root->setVisible(offer != nullptr);
    buy->setEnabled(offer != nullptr);
    // Without this the button would keep raising the previous offer's id.
    buy->setOnTap(nullptr);
}

void OfferSlot::showPrices(const tables::MallItems& offer) {
    originalPrice->setText(std::to_string(offer.original_price));
    currentPrice->setText(std::to_string(offer.current_price));
    setCurrencyPicture(originalCurrency, offer.currency_type);
    setCurrencyPicture(currentCurrency, offer.currency_type);
    // The id is copied, so a tap does not depend on the offer still existing.
    buy->setOnTap([id = offer.mall_item_id] { sendStateEvent(MALL_EVENT.ITEM_VIEW_WILL_BUY, id); });
}

void OfferSlot::setTouchEnabled(bool enabled) {
    buy->setTouchEnabled(enabled);
    // A cleared slot has no icon.
    if (icon && icon->item()) icon->item()->setTouchEnabled(enabled);
}

}  // namespace gm::Mall
