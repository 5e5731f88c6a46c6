/*
 * Puts the player's existing role at the scene's start point and lets it act as a unit.
 */
#include "story/units/player_unit.h"

#include "scene/role/map_player.h"

namespace gm::WorldStoryUnit {

WorldStoryUnitPlayer::WorldStoryUnitPlayer(const std::shared_ptr<Role::RolePlayer>& player, pf::Vec2 birthPos)
    : StandIn(player, NO_SIDE) {
    player->ui()->setPosition(birthPos);
    player->ui()->setZOrder(Actor::defaultZOrder());
}

Role::RolePlayer& WorldStoryUnitPlayer::player() const {
    // The constructor takes only a RolePlayer, so the cast holds.
    return static_cast<Role::RolePlayer&>(*role());
}

}  // namespace gm::WorldStoryUnit
