// A cell of the GM grant panel: two offers, an upper and a lower one, each with its description, a limit panel and a
// rush-sale countdown that the server's entries fill.
#pragma once

#include <string>

#include "screens/mall/offer_pair.h"

namespace gm::Mall {

/// "hh:mm:ss" of a rush sale's remaining seconds; the finished text at 0 or below.
std::string secondsToStrCountdown(std::int64_t seconds);

struct GrantSlot : OfferSlot {
    pf::WidgetPtr itemPlace;
    pf::WidgetPtr snapping;
    std::shared_ptr<pf::Label> snappingTip;
    std::shared_ptr<pf::Label> countdown;
    pf::WidgetPtr limitPanel;
    std::shared_ptr<pf::Label> limit;
    std::shared_ptr<pf::Label> limitCount;
    std::shared_ptr<pf::Label> description;
};

class MallItemView : public OfferPair<GrantSlot> {
public:
    explicit MallItemView(pf::Widget& cell);

private:
    static GrantSlot bindSlot(pf::Widget& root);
    void fill(GrantSlot& slot, const tables::MallItems* offer) override;
    void applyEntry(GrantSlot& slot, const tables::MallItems* offer, const p14::mall_info* entry) override;
};

}  // namespace gm::Mall
