// Another member of the party, who follows the player through the dark abyss.
#pragma once

#include "story/units/unit_base.h"

namespace gm {
struct Companion;
}

namespace gm::WorldStoryUnit {

class WorldStoryUnitTeam : public WorldStoryUnitBase {
public:
    /// `place` counts the members behind the player from 1.
    WorldStoryUnitTeam(const Companion& member, int place, const PlayerUnitPtr& playerUnit);

    /// Walks there and vanishes.
    void leaveThrough(pf::Vec2 door);

private:
    void flush() override;

    int _place;
    bool _isLeaving = false;
};

}  // namespace gm::WorldStoryUnit
