/*
 * Moves players between maps and keeps the others on the same map informed. `isOnMap` and `mapId`
 * together decide who sees whom: `neighboursOf` reads them, and each broadcast goes through it.
 * `enterMap` runs the whole sequence of departure, new position and arrival, while `standAt` also
 * remembers the last spot in a town for `returnToTown`.
 */
#include "practice_server/rules/maps.h"

#include <algorithm>

#include "practice_server/core/world.h"
#include "protocol/p11.pb.h"
#include "tables/t_map_template_table.h"

namespace practice {
namespace {

constexpr int WALKING_SPEED = 245;

}  // namespace

bool isTown(int mapId) {
    return mapId >= Player::FIRST_TOWN && mapId <= Player::FIRST_TOWN + 2;
}

void enterMap(Player& player, int mapId, int x) {
    // The row itself is not used: an unknown map throws here, before the player has left the old
    // one.
    player.world.data.get(&tables::MapTemplate::map_id, mapId);
    // Has to come before `mapId` changes, because the departure goes to the neighbours on the map
    // the player still has.
    leaveMap(player);
    player.mapId = mapId;
    standAt(player, x);
    // A player who is offline gets the position but stays unseen, and nothing is sent.
    player.isOnMap = player.isOnline();
    if (!player.isOnMap) return;

    p11::sc_11008 place;
    place.set_map_id(mapId);
    place.set_x(player.x);
    place.set_model(player.model);
    player.send(place);

    p11::sc_11002 arrival;
    writeMapUser(player, *arrival.add_user_list());
    tellNeighbours(player, arrival);
}

void returnToTown(Player& player) {
    enterMap(player, player.townId, player.townX);
}

void leaveMap(Player& player) {
    // Lowering the flag and testing its old value in one step announces a departure once, however
    // often this is called.
    if (!std::exchange(player.isOnMap, false)) return;
    p11::sc_11003 departure;
    player.id.writeTo(*departure.add_user_ids());
    tellNeighbours(player, departure);
}

void standAt(Player& player, int x) {
    player.x = std::clamp(x, 0, player.world.data.get(&tables::MapTemplate::map_id, player.mapId).map_width);
    // Activity maps leave the remembered spot alone, so it outlasts any number of them.
    if (isTown(player.mapId)) {
        player.townId = player.mapId;
        player.townX = player.x;
    }
}

std::vector<Player*> neighboursOf(Player& player) {
    std::vector<Player*> neighbours;
    for (Player& other : player.world.players()) {
        if (&other != &player && other.isOnMap && other.mapId == player.mapId) neighbours.push_back(&other);
    }
    return neighbours;
}

void tellNeighbours(Player& player, const google::protobuf::Message& message) {
    for (const Player* neighbour : neighboursOf(player)) neighbour->send(message);
}

void setModel(Player& player, int model) {
    p11::sc_11015 push;
    player.id.writeTo(*push.mutable_user_id());
    push.set_model(player.model = model);
    player.send(push);
    tellNeighbours(player, push);
}

void setStatus(Player& player, int status) {
    p11::sc_11014 push;
    player.id.writeTo(*push.mutable_user_id());
    push.set_status(player.status = status);
    player.send(push);
    tellNeighbours(player, push);
}

void writeMapUser(const Player& player, p11::MapUser& wire) {
    player.id.writeTo(*wire.mutable_user_id());
    wire.set_nick_name(player.name);
    wire.set_sex(player.sex);
    wire.set_career(player.career);
    wire.set_level(player.level());
    wire.set_speed(WALKING_SPEED);
    wire.set_pos_x(player.x);
    wire.set_starlv(player.self.star);
    wire.set_model(player.model);
    wire.set_status(player.status);
    wire.set_guild(player.guildId);
}

}  // namespace practice
