// Entering the map, walking on it, and travelling between towns.
#include "practice_server/core/world.h"
#include "practice_server/rules/maps.h"
#include "protocol/p11.pb.h"
#include "tables/t_map_template_table.h"

namespace practice {
namespace {

void listNeighbours(Player& player, const p11::cs_11001&) {
    p11::sc_11002 answer;
    for (const Player* neighbour : neighboursOf(player)) writeMapUser(*neighbour, *answer.add_user_list());
    player.send(answer);
    player.world.hooks.mapShown(player);
}

void walk(Player& player, const p11::cs_11006& request) {
    if (!player.isOnMap || request.map_id() != player.mapId) return;
    standAt(player, request.x());
    p11::sc_11009 step;
    player.id.writeTo(*step.mutable_user_id());
    step.set_x(player.x);
    tellNeighbours(player, step);
}

/// A traveller asks for the gate of the town he goes to, and steps out of it towards the town's middle: standing on
/// the gate, he would be hidden behind it.
void travel(Player& player, const p11::cs_11013& request) {
    constexpr int STEP_OUT = 200;
    if (!isTown(request.map_id())) return;
    const int width = player.world.data.get(&tables::MapTemplate::map_id, request.map_id()).map_width;
    enterMap(player, request.map_id(), request.x() + (request.x() > width / 2 ? -STEP_OUT : STEP_OUT));
}

void goHome(Player& player) {
    player.status = 0;
    returnToTown(player);
}

}  // namespace

void installTown(World& world) {
    world.on<p11::cs_11007>([](Player& player, const auto&) { enterMap(player, player.mapId, player.x); });
    world.on(listNeighbours);
    world.on(walk);
    world.on(travel);
    world.hooks.signedOut.add(goHome);
}

}  // namespace practice
