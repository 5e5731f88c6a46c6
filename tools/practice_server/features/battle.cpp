// What a client reports from a battle. Features start battles through rules/battles.h.
#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"

namespace practice {

void installBattle(World& world) {
    world.on(battle_reports::waveResult);
    world.on(battle_reports::skillChoice);
    world.on(battle_reports::roundReached);
    world.on(battle_reports::extraEnded);
    world.on(battle_reports::escape);
    world.hooks.signedOut.add(battle_reports::leave);
}

}  // namespace practice
