// The portal that ends the walk of a dark-abyss combat.
#pragma once

#include "story/units/unit_base.h"

namespace gm::WorldStoryUnit {

class WorldStoryUnitDoor : public WorldStoryUnitBase {
public:
    using WorldStoryUnitBase::WorldStoryUnitBase;

    /// The party walks in, the scene fades to black, and the walk ends.
    void autoDeal() override;

private:
    void fadeOut();

    bool _inAutoPlay = false;
};

}  // namespace gm::WorldStoryUnit
