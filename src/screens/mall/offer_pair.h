// What the cells of the crystal store and of the GM grant panel share: two offers of the mall table side by side, each
// with its prices in its currency and a buy button that asks the store to buy it. A cell binds its own slots and says
// how an offer and the server's entry for it show.
#pragma once

#include <array>
#include <memory>

#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"

namespace p14 {
class mall_info;
}
namespace tables {
struct MallItems;
}
namespace gm::Util {
class UIItemIcon;
}

namespace gm::Mall {

/// Shows the coin of a mall currency: 1 gold, 2 crystals, any other bound crystals.
void setCurrencyPicture(const pf::WidgetPtr& image, int currencyType);

struct OfferSlot {
    pf::WidgetPtr root;
    std::shared_ptr<pf::Label> name;
    std::shared_ptr<pf::Label> originalPrice;
    pf::WidgetPtr originalCurrency;
    std::shared_ptr<pf::Label> currentPrice;
    pf::WidgetPtr currentCurrency;
    pf::WidgetPtr buy;
    std::shared_ptr<Util::UIItemIcon> icon;

    /// Takes the icon and the buy button's tap away, and shows the slot only with an offer.
    void clear(const tables::MallItems* offer);
    /// The offer's two prices in its currency, and a buy button that asks for it.
    void showPrices(const tables::MallItems& offer);
    void setTouchEnabled(bool enabled);
};

template <class Slot>
class OfferPair {
public:
    virtual ~OfferPair() = default;

    /// Fills both slots; an absent offer leaves its slot empty and hidden.
    void setData(const tables::MallItems* upper, const tables::MallItems* lower) {
        fill(_slots[0], upper);
        fill(_slots[1], lower);
    }
    /// Applies the server's entries; a slot without offer or entry stays as it is.
    void setExtraInfo(const tables::MallItems* upper, const p14::mall_info* upperEntry, const tables::MallItems* lower,
                      const p14::mall_info* lowerEntry) {
        applyEntry(_slots[0], upper, upperEntry);
        applyEntry(_slots[1], lower, lowerEntry);
    }
    void setTouchEnabled(bool enabled) {
        _cell.setTouchEnabled(enabled);
        for (Slot& slot : _slots) slot.setTouchEnabled(enabled);
    }

protected:
    OfferPair(pf::Widget& cell, Slot upper, Slot lower) : _cell(cell), _slots{std::move(upper), std::move(lower)} {}

    virtual void fill(Slot& slot, const tables::MallItems* offer) = 0;
    virtual void applyEntry(Slot& slot, const tables::MallItems* offer, const p14::mall_info* entry) = 0;

    pf::Widget& _cell;
    std::array<Slot, 2> _slots;
};

}  // namespace gm::Mall
