// The small tip that offers a newly gained piece of equipment to whoever on the line-up would gain most from it.
#pragma once

#include "framework/view.h"
#include "model/equipment/equipment_routes.h"

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Equipment {

class GetEquipTipView : public fw::View {
public:
    explicit GetEquipTipView(GetEquipTipArgs args);
    void initialize() override;

    /// The candidate whom "EquipBtn" dresses.
    const EquipCandidate& getFitHeroId() const;
    /// Whether a candidate of that style wears the slot well: defence pieces for defenders, the others for the rest.
    static bool isFitJob(int heroType, int slot);

    pf::NodePtr getPopAnimationNode() override;

private:
    void finalize() override;
    void putOn();
    void puOnEquipResult(int code);

    GetEquipTipArgs _args;
    std::shared_ptr<Util::UIItemIcon> _icon;
};

}  // namespace gm::Equipment
