// The popup of a piece's suit: its bonus tiers with the pieces worn, now and after the piece's tier upgrade.
#pragma once

#include "framework/view.h"
#include "model/equipment/equipment_routes.h"

namespace pf {
class ListView;
}

namespace gm::Equipment {

class UpgradeSuit : public fw::View {
public:
    explicit UpgradeSuit(UpgradeSuitArgs args);
    void initialize() override;

    pf::NodePtr getPopAnimationNode() override;

private:
    void updateSuitInfo();
    /// One row a bonus tier; `next` marks the active ones of the upgraded piece.
    void fillColumn(pf::ListView& list, int templateId, int quality, int startCount, bool next);

    UpgradeSuitArgs _args;
};

}  // namespace gm::Equipment
