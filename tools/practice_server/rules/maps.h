// Who stands on which map, and what the others there are told.
#pragma once

#include "practice_server/core/player.h"

namespace p11 {
class MapUser;
}

namespace practice {

bool isTown(int mapId);

/// Moves the player to a town or to an activity's map. Throws when the map table has no such map.
void enterMap(Player& player, int mapId, int x);
/// Back to where the player stood in town before an activity's map.
void returnToTown(Player& player);
/// Takes the player out of the others' sight.
void leaveMap(Player& player);
/// Notes the position, kept within the map, and tells nobody.
void standAt(Player& player, int x);

/// The other players who are signed in and on the same map.
std::vector<Player*> neighboursOf(Player& player);
void tellNeighbours(Player& player, const google::protobuf::Message& message);

/// Both are shown to the player and to the neighbours.
void setModel(Player& player, int model);
void setStatus(Player& player, int status);

void writeMapUser(const Player& player, p11::MapUser& wire);

}  // namespace practice
