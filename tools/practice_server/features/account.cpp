// The upkeep of a signed-in player: clock, new day, daily counters and world level.
#include "practice_server/core/world.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "protocol/p10.pb.h"

namespace practice {
namespace {

constexpr int WORLD_LEVEL = 55;

p10::sc_10011 tellTime(Player& player, const p10::cs_10011&) {
    p10::sc_10011 answer;
    answer.set_server_now(player.world.now());
    return answer;
}

/// At midnight the world turns the day for everyone signed in, whether his client asks for the new day or not.
void turnTheDayAtMidnight(World& world) {
    const int midnight = world.todayAt(0) + World::SECONDS_A_DAY;
    world.after(midnight - world.now(), [&world] {
        for (Player& player : world.players()) {
            if (player.isOnline()) beginDayIfNew(player);
        }
        turnTheDayAtMidnight(world);
    });
}

p10::sc_10017 tellWorldLevel(Player&, const p10::cs_10017&) {
    p10::sc_10017 answer;
    answer.set_world_lv(WORLD_LEVEL);
    return answer;
}

}  // namespace

void installAccount(World& world) {
    world.on<p10::cs_10010>([](Player& player, const auto&) { beginDayIfNew(player); });
    world.on(tellTime);
    world.on(tellWorldLevel);
    world.pushAtSignIn(dailyCountersOf);
    world.hooks.newDay.add([](Player& player) { player.send(dailyCountersOf(player)); });
    turnTheDayAtMidnight(world);
    // The player's record has no field for this currency.
    world.hooks.signedIn.add([](Player& player) { pushValue(player, CRUSADE_COIN, player.purse[CRUSADE_COIN]); });
}

}  // namespace practice
