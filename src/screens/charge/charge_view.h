// The recharge screen: every crystal pack and month card, the player's crystals, and the hand-off of a confirmed
// purchase to the channel's payment service. It waits for nothing: crystals and VIP arrive by the server's pushes.
#pragma once

#include <string>
#include <vector>

#include "framework/view.h"
#include "platform/shell/shell.h"

namespace tables {
struct ChargeDiamond;
}

namespace gm::Charge {

class ChargeView : public fw::View {
public:
    ChargeView();
    void initialize() override;

    /// The thirteen fields of a payment for the offer, in the payment service's order.
    pf::ChannelAccount::Payment payInfo(const tables::ChargeDiamond& offer) const;

private:
    void finalize() override;
    void addCell(pf::Node& list, const tables::ChargeDiamond& offer, double top);
    void showOffer(pf::Widget& cell, const tables::ChargeDiamond& offer) const;
    void redrawMonthCards();
    void showCrystals();
    void onCell(const tables::ChargeDiamond& offer);
    void onConfirm(const tables::ChargeDiamond& offer);

    std::vector<const tables::ChargeDiamond*> _chargeList;
    std::vector<pf::WidgetPtr> _cells;  ///< in the order of the offers
    std::string _prayProductName = "水晶";
};

/// What the cell of an offer says: its main line, second line, description and price line.
struct OfferTexts {
    std::string base;
    std::string extra;
    std::string desc;
    std::string charge;
};
OfferTexts offerTexts(const tables::ChargeDiamond& offer, int daysLeft);

}  // namespace gm::Charge
