// A row of the mystical shop: two offers, each with its discount, its price and a buy button or a sold-out mark.
#pragma once

#include <array>
#include <memory>

#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/mall/offer_pair.h"

namespace p36 {
class bm_item;
}
namespace gm::Util {
class UIItemIcon;
}

namespace gm::Mall {

/// The price to pay: the list price by the discount, rounded up.
int currentPrice(int price, int discount);

class MysticalShopItem {
public:
    explicit MysticalShopItem(pf::Widget& row);

    /// Fills the slot (1 or 2); an absent offer, or one that the goods table lacks, hides it.
    void setData(int slot, const p36::bm_item* offer);

private:
    struct Slot : OfferSlot {
        pf::WidgetPtr iconHolder;
        pf::WidgetPtr origPanel;
        pf::WidgetPtr curPanel;
        pf::WidgetPtr sellOut;
        double curPanelY = 0;  ///< where the layout puts it
    };

    static Slot bindSlot(pf::Widget& root);

    std::array<Slot, 2> _slots;
};

}  // namespace gm::Mall
