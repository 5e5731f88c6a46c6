// A row of the crystal store's list: two offers side by side. An offer whose opening conditions the player does not
// meet shows them in place of its prices; a limited offer adds today's remaining count to its name.
#pragma once

#include "screens/mall/offer_pair.h"

namespace gm::Mall {

struct CrystalSlot : OfferSlot {
    pf::WidgetPtr iconHolder;
    pf::WidgetPtr canBuyPanel;
    std::array<std::shared_ptr<pf::Label>, 2> conditions;
    int templateId = 0;
};

class CrystalStoreItem : public OfferPair<CrystalSlot> {
public:
    explicit CrystalStoreItem(pf::Widget& cell);

    /// The buy button of the slot that shows that item template, or null.
    pf::WidgetPtr buyButtonFor(int templateId) const;

private:
    static CrystalSlot bindSlot(pf::Widget& root);
    void fill(CrystalSlot& slot, const tables::MallItems* offer) override;
    void applyEntry(CrystalSlot& slot, const tables::MallItems* offer, const p14::mall_info* entry) override;
    static bool showConditions(CrystalSlot& slot, const tables::MallItems& offer);
};

}  // namespace gm::Mall
