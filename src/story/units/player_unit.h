// The player's figure as a unit of a story scene.
#pragma once

#include "battle/timeline/stand_in_units.h"

namespace gm::Role {
class RolePlayer;
}

namespace gm::WorldStoryUnit {

/// It has no side, so offsets from it are never mirrored.
class WorldStoryUnitPlayer : public FightUnit::StandIn {
public:
    WorldStoryUnitPlayer(const std::shared_ptr<Role::RolePlayer>& player, pf::Vec2 birthPos);

    Role::RolePlayer& player() const;
};

}  // namespace gm::WorldStoryUnit
