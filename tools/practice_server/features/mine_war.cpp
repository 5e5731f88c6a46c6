// The silver-mine war: prepared every evening from 19:28, open from 19:30 to 19:55. The players and the residents are
// split into two camps that collect silver at the mines of one map and rob each other in fights. This file holds the
// timetable, this evening's miners and their standings; what they do on the map has a file of its own.
#include <algorithm>
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/activity_clock.h"
#include "practice_server/features/mine_war_world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/maps.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/team_roster.h"
#include "protocol/p11.pb.h"
#include "protocol/p22.pb.h"
#include "tables/t_mine_warfare_award_table.h"

namespace practice {
namespace mine_war {
namespace {

// Seconds between the close of the war and the trip home; `nextOpening` relies on the same span.
constexpr int HOME_AFTER_END = 60;
constexpr int TICK_SECONDS = 5;

/// Set by `bringMineWarForward`: the war's timetable runs this much ahead of the clock.
struct WarClock {
    // In seconds; 0 leaves the war on the world's own clock.
    int ahead = 0;
};

// Only for finding which evening the war is in. The miners' timers and the times sent to clients
// stay on `world.now()`.
int warNow(World& world) {
    return world.now() + world.state<WarClock>().ahead;
}

// `eveningOf` has already taken the shift out, so the plain clock belongs here; `warNow` would
// count the shift twice. Seconds are dropped: 1790 seconds into the evening is minute 29.
int minuteOfWar(World& world) {
    return (world.now() - eveningOf(world)) / 60;
}

// Each span includes its first minute and excludes its last, so the war is open at 19:30 and
// closed at 19:55. A closed activity calendar overrides the timetable.
State scheduledState(World& world) {
    if (world.state<ActivityCalendar>().closed) return CLOSED;
    const int minute = minuteOfWar(world);
    if (minute >= OPEN_MINUTE && minute < CLOSE_MINUTE) return OPEN;
    return minute >= PREPARE_MINUTE && minute < OPEN_MINUTE ? PREPARING : CLOSED;
}

// Standings run from most silver to least, so the first miner met of a camp is its leader, and the
// break stops the search there. A camp whose best miner has no silver has no leader.
bool isLeader(World& world, Id64 id) {
    for (const Camp camp : {RED, BLUE}) {
        for (const Standing& each : standings(world)) {
            if (each.miner->camp != camp) continue;
            if (each.player->id == id) return each.miner->silver > 0;
            break;
        }
    }
    return false;
}

// Hidden, inspired and protected states run out by time alone, so the tick recomputes them for all
// of this evening's miners.
void refreshEveryone(World& world) {
    for (const Standing& each : standings(world)) refreshStatus(world, *each.player);
}

p22::sc_22107 ranking(World& world) {
    p22::sc_22107 answer;
    answer.set_cur_time(world.now());
    std::map<int, bool> ledBy;
    for (const Standing& each : standings(world)) {
        auto* entry = answer.add_ranks();
        entry->set_name(each.player->name);
        // The same rule as `isLeader`, done in one pass. Red 90, red 50, blue 40 gives the
        // statuses 1, 0, 1.
        const bool leads = !ledBy[each.miner->camp] && each.miner->silver > 0;
        ledBy[each.miner->camp] = ledBy[each.miner->camp] || leads;
        entry->set_status(leads ? 1 : 0);
        entry->set_score(each.miner->silver);
        entry->set_camp(each.miner->camp);
    }
    return answer;
}

/// The residents take their places as the war opens: each camp's half stand at the three mines of their side, dealt
/// in turn, one on either side of his mine, so that no two stand on one another.
void seatResidents(World& world) {
    constexpr int BESIDE_THE_MINE = 70;
    constexpr std::size_t MINES_A_SIDE = 3;
    auto& dice = world.state<MineDice>().random;
    std::size_t turn = 0;
    for (Player* resident : residents(world)) {
        const Camp camp = turn % 2 == 0 ? RED : BLUE;
        // Residents alternate between the camps. The seventh (turn 6) is red with seat 3: back at
        // the first mine, but on its other side, at +70 instead of -70. That makes six different
        // places a camp, enough for twelve residents.
        const std::size_t seat = turn++ / 2;  // his place among his camp's
        // The first three entries of `MINES` are red's side and the next three blue's, so the
        // order of that table matters.
        const auto& mine = MINES.at(seat % MINES_A_SIDE + (camp == RED ? 0 : MINES_A_SIDE));
        const int side = seat / MINES_A_SIDE % 2 == 0 ? -1 : 1;
        // The whole record is replaced, so nothing of an earlier evening survives, and the fresh
        // evening stamp makes `minerOf` and `standings` accept it.
        war(world).miners[resident->id] = {.evening = eveningOf(world),
                                           .camp = camp,
                                           .silver = dice.between(20, 120),
                                           .mine = mine.id,
                                           .x = mine.x + side * BESIDE_THE_MINE};
    }
}

/// This evening's war until its map has been emptied, then tomorrow's: the close push and the map's countdown keep
/// the end that has just passed (00:00), not tomorrow's, which the map's mm:ss would show as minutes.
int nextOpening(World& world) {
    // `eveningOf` gives the last evening that has begun. At 19:55:30 this is still today's
    // opening; from 19:56 a day is added. The next morning it still means yesterday's, and the
    // added day gives today's.
    const int thisEvening = eveningOf(world) + OPEN_MINUTE * 60;
    const int mapEmptied = thisEvening + (CLOSE_MINUTE - OPEN_MINUTE) * 60 + HOME_AFTER_END;
    return world.now() < mapEmptied ? thisEvening : thisEvening + World::SECONDS_A_DAY;
}

p22::sc_22100 warState(World& world) {
    p22::sc_22100 answer;
    // The stored state, not the scheduled one, so a push must be built after the state has been
    // set.
    answer.set_state(war(world).state);
    answer.set_start_time(nextOpening(world));
    answer.set_end_time(nextOpening(world) + (CLOSE_MINUTE - OPEN_MINUTE) * 60);
    return answer;
}

/// Each place of the ranking that has an award row gets its drop by mail.
void payAwards(World& world) {
    int rank = 0;
    for (const Standing& each : standings(world)) {
        ++rank;
        // A resident keeps his place in the ranking but gets no mail: a player behind one resident
        // is second and gets row 2.
        if (isResident(*each.player)) continue;
        const auto* row = world.data.find(&tables::MineWarfareAward::id, rank);
        // Award ids are taken to run from 1 without gaps, since the first missing rank ends the
        // payout.
        if (!row) break;
        sendMail(*each.player, "碎银矿战奖励", "你在碎银矿战中排名第" + std::to_string(rank) + "，奖励请查收。",
                 rollDrop(world, row->drop_id));
    }
}

void changeState(World& world, State state) {
    State& current = war(world).state;
    if (state == OPEN) seatResidents(world);
    // `current` refers to the stored state and still holds the old one here, so this must come
    // before the assignment below. Going from preparing to closed pays nothing.
    if (state == CLOSED && current == OPEN) {
        payAwards(world);
        // Who is on the map is looked up when the minute is over, so players who left earlier are
        // not moved.
        world.after(HOME_AFTER_END, [&world] {
            for (Player* player : onWarMap(world)) leaveWar(*player);
        });
    }
    current = state;
    const auto push = warState(world);
    for (Player& player : world.players()) {
        if (player.isOnline()) player.send(push);
    }
}

void tick(World& world) {
    const State due = scheduledState(world);
    // Comparing states instead of times makes each change happen once, at the first tick after it
    // is due.
    if (due != war(world).state) changeState(world, due);
    if (war(world).state == OPEN) {
        // Collecting comes first, so that the leader's bit follows the new silver.
        collectTick(world);
        refreshEveryone(world);
    }
    // Each tick books the next one, so a second call from elsewhere would start a second chain and
    // collect twice as often.
    world.after(TICK_SECONDS, [&world] { tick(world); });
}

}  // namespace

War& war(World& world) {
    return world.state<War>();
}

// The start of the war's current evening, in the world's own time. With evenings from 19:00 and a
// shift of five hours, at 14:29 the war's clock reads 19:29 and the result is 14:00. It holds
// until the next evening begins, so it also serves as the stamp that ties a miner to his evening.
int eveningOf(World& world) {
    const int now = warNow(world);
    int evening = world.todayAt(EVENING_HOUR);
    while (evening > now) evening -= World::SECONDS_A_DAY;
    while (evening + World::SECONDS_A_DAY <= now) evening += World::SECONDS_A_DAY;
    return evening - world.state<WarClock>().ahead;
}

// Records of earlier evenings stay in the map, so one with an old stamp counts as no miner at all.
Miner* minerOf(World& world, Id64 id) {
    auto& miners = war(world).miners;
    const auto found = miners.find(id);
    return found == miners.end() || found->second.evening != eveningOf(world) ? nullptr : &found->second;
}

bool isOnWarMap(const Player& player) {
    return player.isOnline() && player.isOnMap && player.mapId == MAP;
}

// A list of its own, so a caller may send players off the map while walking through it.
std::vector<Player*> onWarMap(World& world) {
    std::vector<Player*> found;
    for (Player& player : world.players()) {
        if (isOnWarMap(player)) found.push_back(&player);
    }
    return found;
}

void tellMap(World& world, const google::protobuf::Message& message) {
    for (Player* player : onWarMap(world)) player->send(message);
}

std::vector<Standing> standings(World& world) {
    std::vector<Standing> list;
    for (auto& [id, miner] : war(world).miners) {
        if (miner.evening != eveningOf(world)) continue;
        if (Player* player = world.findPlayer(id)) list.push_back({player, &miner});
    }
    // Equal amounts keep the order of the miners' map, so the ranking, the leaders and the awards
    // agree on ties.
    std::ranges::stable_sort(list, std::greater<>(), [](const Standing& each) { return each.miner->silver; });
    return list;
}

int statusOf(World& world, Player& player) {
    const Miner* miner = minerOf(world, player.id);
    if (!miner) return 0;
    const int now = world.now();
    // A resident's fight is only a span of time on his record; a player's is a real battle.
    const bool fighting = isResident(player) ? miner->fightingUntil > now : isInBattle(player);
    int bits = 0;
    // A `Bit` is a position, not a mask: position 3 adds 8.
    const auto set = [&bits](Bit bit, bool on) { bits |= on ? 1 << bit : 0; };
    set(FIGHT_BIT, fighting);
    set(INSPIRE_BIT, miner->inspireUntil > now);
    set(HIDDEN_BIT, miner->hiddenUntil > now);
    set(KING_BIT, isLeader(world, player.id));
    set(PROTECT_BIT, miner->protectedUntil > now);
    set(COLLECT_BIT, miner->mine.has_value() && !fighting);
    return bits;
}

void refreshStatus(World& world, Player& player) {
    const int bits = statusOf(world, player);
    if (!isResident(player)) {
        // Unchanged bits are not set again, which matters as this runs at each tick of an open
        // war.
        if (isOnWarMap(player) && bits != player.status) setStatus(player, bits);
        return;
    }
    // A resident's bits are sent without comparison, so a player who has just arrived learns them
    // at the next tick.
    p11::sc_11014 push;
    player.id.writeTo(*push.mutable_user_id());
    push.set_status(bits);
    tellMap(world, push);
}

void sendCampSilver(World& world) {
    p22::sc_22112 push;
    for (const Standing& each : standings(world)) {
        if (each.miner->camp == RED) push.set_red_silver(push.red_silver() + each.miner->silver);
        if (each.miner->camp == BLUE) push.set_blue_silver(push.blue_silver() + each.miner->silver);
    }
    tellMap(world, push);
}

void sendSilver(Player& player, const Miner& miner) {
    if (!player.isOnline()) return;
    p22::sc_22111 push;
    push.set_silver(miner.silver);
    player.send(push);
}

void sendBuffs(Player& player, const Miner& miner) {
    const int now = player.world.now();
    p22::sc_22103 hidden;
    hidden.set_hidden(miner.hides);
    // A time that has run out would be negative: until 1000 at 1030 gives 0, not -30.
    hidden.set_left_time(std::max(0, miner.hiddenUntil - now));
    player.send(hidden);
    p22::sc_22104 inspire;
    inspire.set_inspire(miner.inspires);
    inspire.set_left_time(std::max(0, miner.inspireUntil - now));
    player.send(inspire);
}

// The miner's record is not touched here, so his silver still counts in the standings.
void leaveWar(Player& player) {
    player.model = 0;
    player.status = 0;
    returnToTown(player);
}

void stopCollecting(Player& player, Miner& miner) {
    if (!miner.mine) return;
    // Cleared before the refresh, because the collecting bit is read from `mine`.
    miner.mine.reset();
    refreshStatus(player.world, player);
}

}  // namespace mine_war

void bringMineWarForward(World& world) {
    using namespace mine_war;
    const int minute = minuteOfEvening(world);
    // A war already in preparation or under way by the ordinary timetable is left as it is.
    if (minute >= PREPARE_MINUTE && minute < CLOSE_MINUTE) return;
    int opening = eveningStart(world) + OPEN_MINUTE * 60;
    if (opening <= world.now()) opening += World::SECONDS_A_DAY;
    // Puts the war's clock one minute before the opening, inside the preparation. Called at 14:00
    // for 19:30, the shift is 5 h 29 min and the war opens about 14:01. It is set, not added, so a
    // repeated call does not pile up.
    world.state<WarClock>().ahead = opening - 60 - world.now();
}

void installMineWar(World& world) {
    using namespace mine_war;
    world.on<p22::cs_22100>([](Player& player, const p22::cs_22100&) { return warState(player.world); });
    world.on<p22::cs_22107>([](Player& player, const p22::cs_22107&) { return ranking(player.world); });
    // Starts the one chain of ticks, so this must run once for a world.
    world.after(0, [&world] { tick(world); });
}

}  // namespace practice
