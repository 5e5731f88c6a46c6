// The level race: on reaching a level of the race table the player races a resident within two levels of him for half
// an hour. At its end the higher level wins, then the more experience; the reward of the result is claimed once.
#include <cstdlib>
#include <optional>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p36.pb.h"
#include "tables/t_compare_table.h"

namespace practice {
namespace {

// Keeps at most one race for each player, from its start through the verdict to the claim. onLevel
// or furnishVeteran stores it and sets a timer; the timer or the next sign-in calls settle, which
// fixes the result once the end time has passed. infoOf turns the stored race into the client's
// message, and claim pays the award and empties the state, which makes room for another race.
constexpr int RACE_SECONDS = 30 * 60;
constexpr int VETERAN_RACE_LEFT = 20 * 60;
constexpr int NEAREST_LEVELS = 2;
constexpr int NO_RACE = 1;

namespace PK {
constexpr int RUNNING = 0;
constexpr int WON = 1;
constexpr int LOST = 2;
constexpr int DRAW = 3;
}  // namespace PK

struct Race {
    int type = 0;
    Id64 rival;
    int endTime = 0;
    int result = PK::RUNNING;
};

// Held by the world, not by a player: while it is set, settle leaves races at RUNNING even past
// their end time.
struct Stillness {
    bool still = false;
};

std::optional<Race>& raceOf(Player& player) {
    return player.state<std::optional<Race>>();
}

/// The resident whose level is nearest, if he is within two levels.
Player* rivalFor(Player& player) {
    Player* nearest = nullptr;
    for (Player* resident : residents(player.world)) {
        // The strict comparison keeps the first of two equally near residents.
        if (!nearest || std::abs(resident->level() - player.level()) < std::abs(nearest->level() - player.level())) {
            nearest = resident;
        }
    }
    return nearest && std::abs(nearest->level() - player.level()) <= NEAREST_LEVELS ? nearest : nullptr;
}

// Seen from the player's side. Experience counts only at equal levels: level 40 with 10 experience
// beats level 39 with 900.
int verdict(const Player& player, const Player& rival) {
    if (player.level() != rival.level()) return player.level() > rival.level() ? PK::WON : PK::LOST;
    if (player.self.exp != rival.self.exp) return player.self.exp > rival.self.exp ? PK::WON : PK::LOST;
    return PK::DRAW;
}

p36::sc_36400 infoOf(Player& player) {
    const auto& race = raceOf(player);
    Player* rival = race ? player.world.findPlayer(race->rival) : nullptr;
    if (!rival) {
        p36::sc_36400 none;
        none.set_result(NO_RACE);
        return none;
    }
    p36::sc_36400 info;
    info.set_result(0);
    info.set_level_type(race->type);
    rival->id.writeTo(*info.mutable_target_id());
    info.set_target_name(rival->name);
    info.set_target_lv(rival->level());
    info.set_pk_result(race->result);
    info.set_end_time(race->endTime);
    return info;
}

/// Answers true when it has decided now.
bool settle(Player& player) {
    auto& race = raceOf(player);
    // The end time is checked even when a timer calls, so a timer left over from an earlier race
    // cannot decide a newer one early.
    if (!race || race->result != PK::RUNNING || player.world.now() < race->endTime) return false;
    if (player.world.state<Stillness>().still) return false;
    Player* rival = player.world.findPlayer(race->rival);
    // A rival who can no longer be found loses by default.
    race->result = rival ? verdict(player, *rival) : PK::WON;
    return true;
}

void decide(Player& player) {
    if (settle(player)) player.send(infoOf(player));
}

void start(Player& player, int type, Player& rival, int seconds) {
    raceOf(player) = Race{type, rival.id, player.world.now() + seconds};
    player.send(infoOf(player));
    // The timer holds a reference, so the player object must stay in place until it fires.
    player.world.after(seconds, [&player] { decide(player); });
}

void onLevel(Player& player, int level) {
    // A decided but unclaimed race also blocks a new one, and the level reached meanwhile is not
    // made up for later.
    if (raceOf(player)) return;
    const auto* race = player.world.data.find(&tables::Compare::level, level);
    Player* rival = race ? rivalFor(player) : nullptr;
    if (rival) start(player, race->type, *rival, RACE_SECONDS);
}

p36::sc_36401 claim(Player& player, const p36::cs_36401&) {
    auto& race = raceOf(player);
    if (!race || race->result == PK::RUNNING) return withResult<p36::sc_36401>(NO_RACE);
    if (const auto* row = player.world.data.find(&tables::Compare::type, race->type)) {
        for (const auto& award : row->award) {
            if (award.result == race->result) giveDrop(player, award.drop_id);
        }
    }
    // Comes after the awards, which still read the race; emptying it makes a second claim answer
    // NO_RACE.
    race.reset();
    return withResult<p36::sc_36401>(0);
}

/// The veteran races the strongest resident, whatever his level, with twenty minutes to go.
void furnishVeteran(Player& player) {
    if (!player.isVeteran || residents(player.world).empty()) return;
    Player* nearest = residents(player.world).back();
    const auto rows = player.world.data.all<tables::Compare>();
    if (rows.empty()) return;
    // Nothing is pushed here; the client learns of this race from the sign-in push or by asking.
    raceOf(player) = Race{rows.back()->type, nearest->id, player.world.now() + VETERAN_RACE_LEFT};
    player.world.after(VETERAN_RACE_LEFT, [&player] { decide(player); });
}

}  // namespace

void keepRacesRunning(World& world) {
    world.state<Stillness>().still = true;
}

void installLevelPk(World& world) {
    world.on<p36::cs_36400>([](Player& player, const auto&) { return infoOf(player); });
    world.on(claim);
    world.pushAtSignIn([](Player& player) {
        // settle rather than decide, because the message returned next already carries a fresh
        // result and decide would send it twice.
        settle(player);
        return infoOf(player);
    });
    world.hooks.created.add(furnishVeteran);
    world.hooks.levelGained.add(onLevel);
}

}  // namespace practice
