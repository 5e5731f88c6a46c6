// The gem picker: every gem of the bag, two to a row, of which the touched one goes to whoever opened it.
#pragma once

#include "framework/view.h"
#include "model/equipment/equipment_routes.h"

namespace gm::Compound {
class StoneItemII;
}

namespace gm::Equipment {

class GemstoneBagView : public fw::View {
public:
    explicit GemstoneBagView(GemstoneBagArgs args);
    ~GemstoneBagView() override;
    void initialize() override;

    pf::NodePtr getPopAnimationNode() override;

private:
    void onClickItem(const GemPick& gem);

    GemstoneBagArgs _args;
    std::vector<std::unique_ptr<Compound::StoneItemII>> _cells;
};

}  // namespace gm::Equipment
