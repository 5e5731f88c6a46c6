// The merchant who turns up in a battle with three offers.
#pragma once

#include "battle/flow/fight_manager.h"
#include "screens/battle/events/panel_event.h"

namespace p31 {
class sc_31012;
}

namespace gm::FightSpecialEvent {

class Shop : public PanelEvent {
public:
    // Compared with the money type in the server's offers, so the numbers must stay 1, 2 and 3.
    enum MONEY_TYPE { GOLD = 1, DM, BIND_DM };

    explicit Shop(const p31::sc_31012& offer);

    std::string_view name() const override { return "FightSpecialEvent.Shop"; }

private:
    void fill() override;
    pf::NodePtr cellAt(size_t index) const;
    void fillCell(size_t index);
    void buy(const BoughtOffer& offer);
    void onBought(const BoughtOffer& offer);
    void close();

    // Entry i belongs to cell i + 1. Entries are replaced in place, which keeps the indices held
    // by the buy buttons right.
    std::vector<BoughtOffer> _offers;
};

}  // namespace gm::FightSpecialEvent
