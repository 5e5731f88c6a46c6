// The silver-mine war on its map: entering and leaving, the mines and the residents standing at them, collecting,
// the inspire and hide buffs, and robbing a miner of the other camp in a fight.
#include <algorithm>
#include <cstdlib>

#include "practice_server/core/world.h"
#include "practice_server/features/mine_war_world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/maps.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/team_roster.h"
#include "practice_server/rules/teams.h"
#include "protocol/p11.pb.h"
#include "protocol/p22.pb.h"
#include "tables/t_mine_warfare_area_table.h"

namespace practice {
namespace mine_war {
namespace {

// Runs a player's part in the war from joining a camp to leaving with half his silver. The other
// methods work on the Miner entry that join creates: collect sets its mine, collectTick pays for
// that mine, and useBuff sets its timers. A robbery goes from challenge through the battle's onEnd
// to settleRobbery, which moves the silver. Residents share the same entries but earn and fight by
// their own rules, as they need be neither online nor on the map. Handlers look the entry up again
// through minerOf, which gives null for one who has not joined this evening.
enum Refusal { NOT_OPEN = 1, NO_USE_LEFT = 1, IN_A_TEAM = 12 };
enum ChallengeRefusal { OFFLINE = 7, FIGHTING = 8, PROTECTED = 9, HIDDEN = 10, GONE = 11 };
// Compared with cfg_type of the area table. The two revive areas pay nothing.
enum AreaType { RED_REVIVE = 1, BLUE_REVIVE = 2, POOR = 3, ORDINARY = 4, RICH = 5 };

constexpr int BUFF_SECONDS = 20;
constexpr int PROTECT_SECONDS = 10;
constexpr int RESIDENT_FIGHT_SECONDS = 300;
constexpr int ROB_COMBAT = 4;
constexpr int MIN_LEVEL = 45;
constexpr int CHARGE_CHANCE = 6;    // one collecting tick in this many brings a buff's use
constexpr int LEAVING_REACH = 150;  // a walk this far from the mine ends the collecting
// Indexed by Camp, which starts at RED = 1, so the 0 in front only fills the unused place.
// REVIVE_X is laid out the same way.
constexpr std::array CAMP_MODEL{0, 890101, 890102};
constexpr std::array REVIVE_X{0, 128, 1920};

// Both ends of an area's range belong to it, and the first match in table order wins. Null for an
// x that no area covers.
const tables::MineWarfareArea* areaAt(World& world, int x) {
    for (const auto* area : world.data.all<tables::MineWarfareArea>()) {
        if (area->cfg_limits.from <= x && x <= area->cfg_limits.to) return area;
    }
    return nullptr;
}

int payOf(World& world, int x) {
    const auto* area = areaAt(world, x);
    if (!area) return 0;
    switch (area->cfg_type) {
        case POOR: return 4;
        case ORDINARY: return 8;
        case RICH: return 15;
        default: return 0;
    }
}

// The id may come straight from a client's request, so an unknown one gives null. Otherwise the
// pointer leads into the constant MINES and stays valid.
const Mine* mineById(int id) {
    const auto found = std::ranges::find(MINES, id, &Mine::id);
    return found == MINES.end() ? nullptr : &*found;
}

void sendMines(Player& player) {
    p11::sc_11010 monsters;
    for (const Mine& mine : MINES) {
        auto* monster = monsters.add_monster_list();
        monster->set_monster_id(mine.id);
        monster->set_template_id(mine.templateId);
        monster->set_pos_x(mine.x);
        monster->set_pos_y(mine.y);
    }
    player.send(monsters);
}

void sendResidents(Player& player) {
    World& world = player.world;
    p11::sc_11002 list;
    for (Player* resident : residents(world)) {
        const Miner* miner = minerOf(world, resident->id);
        if (!miner) continue;
        auto& wire = *list.add_user_list();
        // Goes first, so that the war's own position, camp model and status set below have the
        // last word.
        writeMapUser(*resident, wire);
        wire.set_pos_x(miner->x);
        wire.set_model(CAMP_MODEL.at(miner->camp));
        wire.set_status(statusOf(world, *resident));
    }
    if (list.user_list_size() > 0) player.send(list);
}

// Counts this evening's miners by camp, players and residents alike. With 4 red and 3 blue the
// newcomer goes to BLUE; a tie is left to chance.
Camp smallerCamp(World& world) {
    int red = 0;
    int blue = 0;
    for (const Standing& each : standings(world)) ++(each.miner->camp == RED ? red : blue);
    if (red != blue) return red < blue ? RED : BLUE;
    return world.random.between(RED, BLUE) == RED ? RED : BLUE;
}

// One who comes back the same evening gets his old entry, with its camp and silver, so leaving and
// entering again does not change sides.
Miner& join(World& world, Player& player) {
    if (Miner* miner = minerOf(world, player.id)) return *miner;
    Miner& miner = war(world).miners[player.id];
    // Replaces the whole entry, so silver, buffs and timers left from an earlier evening start
    // from zero. smallerCamp counts before the new evening is written into the entry.
    miner = {.evening = eveningOf(world), .camp = smallerCamp(world)};
    return miner;
}

void enter(Player& player, const p22::cs_22101&) {
    World& world = player.world;
    // A player below MIN_LEVEL gets the same answer as one who comes while the war is not open.
    if (war(world).state != OPEN || player.level() < MIN_LEVEL) return player.send(withResult<p22::sc_22101>(NOT_OPEN));
    if (teamById(world, player.state<Membership>().teamId)) return player.send(withResult<p22::sc_22101>(IN_A_TEAM));
    Miner& miner = join(world, player);
    p22::sc_22101 answer;
    answer.set_result(0);
    answer.set_camp(miner.camp);
    player.send(answer);
    player.model = CAMP_MODEL.at(miner.camp);
    player.status = 0;
    enterMap(player, MAP, REVIVE_X.at(miner.camp));
}

// The entry itself is not erased here. Leaving costs half the silver, rounded against the player:
// 41 becomes 20. The camp totals go out last, so that they show the loss.
void exitWar(Player& player, const p22::cs_22113&) {
    if (player.mapId != MAP) return;
    if (Miner* miner = minerOf(player.world, player.id)) {
        miner->mine.reset();
        miner->silver /= 2;
    }
    leaveWar(player);
    sendCampSilver(player.world);
}

void collect(Player& player, const p22::cs_22102& request) {
    Miner* miner = minerOf(player.world, player.id);
    const Mine* mine = mineById(request.npc_id());
    // An unfit request is dropped without an answer. Choosing another mine simply replaces the one
    // before.
    if (war(player.world).state != OPEN || !miner || !mine || !isOnWarMap(player) || isInBattle(player)) return;
    miner->mine = mine->id;
    refreshStatus(player.world, player);
}

// The two rolls are independent, so one tick may bring both uses, one or none. The buffs are sent
// in each case.
void chargeByChance(Player& player, Miner& miner) {
    auto& random = player.world.random;
    if (random.between(1, CHARGE_CHANCE) == 1) ++miner.inspires;
    if (random.between(1, CHARGE_CHANCE) == 1) ++miner.hides;
    sendBuffs(player, miner);
}

// The member pointers choose which count and which timer of the Miner to work on, so hiding and
// inspiring share one set of rules. A use is refused while the same buff still runs: begun at
// 1000, it lasts until 1020, and the next use is accepted from 1020 on.
template <class Answer>
void useBuff(Player& player, int Miner::*uses, int Miner::*until) {
    Miner* miner = minerOf(player.world, player.id);
    if (!miner || miner->*uses <= 0 || miner->*until > player.world.now())
        return player.send(withResult<Answer>(NO_USE_LEFT));
    --(miner->*uses);
    miner->*until = player.world.now() + BUFF_SECONDS;
    player.send(withResult<Answer>(0));
    sendBuffs(player, *miner);
    refreshStatus(player.world, player);
    // Nothing else here announces that the time has run out, so the status is sent again when the
    // buff ends.
    player.world.after(BUFF_SECONDS, [&player] { refreshStatus(player.world, player); });
}

// Returns 0 when the robbery may go on, which also promises that the target and both Miner entries
// exist; challenge relies on that. One of the robber's own camp, or one who has not joined, counts
// as GONE.
int refusalToRob(World& world, Player& robber, Id64 targetId) {
    Player* target = world.findPlayer(targetId);
    const Miner* own = minerOf(world, robber.id);
    const Miner* other = target ? minerOf(world, targetId) : nullptr;
    if (!target || !other || !own || other->camp == own->camp) return GONE;
    if (!isResident(*target) && !target->isOnline()) return OFFLINE;
    if (!isResident(*target) && !isOnWarMap(*target)) return GONE;
    const int bits = statusOf(world, *target);
    // The shift binds tighter than the &, so PROTECT_BIT = 4 tests the mask 16. The first match
    // decides: bits 20 mean protected and hidden, and the answer is PROTECTED.
    if (bits & 1 << FIGHT_BIT) return FIGHTING;
    if (bits & 1 << PROTECT_BIT) return PROTECTED;
    if (bits & 1 << HIDDEN_BIT) return HIDDEN;
    return isInBattle(robber) ? FIGHTING : 0;
}

void tellRobbery(Player& to, int side, const std::string& other, int silver) {
    if (!to.isOnline()) return;
    p22::sc_22110 push;
    push.set_side(side);
    push.set_name(other);
    push.set_silver(silver);
    to.send(push);
}

/// The winner takes half of the loser's silver; the loser is protected for a while.
void settleRobbery(Player& robber, Id64 targetId, bool won) {
    World& world = robber.world;
    Player* target = world.findPlayer(targetId);
    Miner* own = minerOf(world, robber.id);
    Miner* other = target ? minerOf(world, targetId) : nullptr;
    if (!target || !own || !other) return;
    // Ends the hold that challenge put on a resident. If he won, he still has his mine and earns
    // again from the next tick.
    other->fightingUntil = 0;
    Player& winner = won ? robber : *target;
    Player& loser = won ? *target : robber;
    Miner& winnings = won ? *own : *other;
    Miner& losses = won ? *other : *own;
    // Rounded down in the loser's favour: of 101 silver 50 are taken and 51 stay. Subtracting and
    // adding the same figure keeps the sum of both sides unchanged.
    const int taken = losses.silver / 2;
    losses.silver -= taken;
    winnings.silver += taken;
    losses.protectedUntil = world.now() + PROTECT_SECONDS;
    // A resident goes back to his mine once his protection is over; a player collects again by his own tap.
    const std::optional<int> mine = isResident(loser) ? std::exchange(losses.mine, std::nullopt) : std::nullopt;
    // A resident's mine was already moved out above; this clears a losing player's.
    losses.mine.reset();
    tellRobbery(winner, 1, loser.name, taken);
    tellRobbery(loser, 2, winner.name, taken);
    sendSilver(robber, *own);
    sendSilver(*target, *other);
    refreshStatus(world, robber);
    refreshStatus(world, *target);
    sendCampSilver(world);
    world.after(PROTECT_SECONDS, [&world, &loser, mine] {
        // The entry is looked up again, because ten seconds later it may no longer count for this
        // evening. For a player mine is empty, and just his status is refreshed.
        if (Miner* later = minerOf(world, loser.id); later && mine) later->mine = mine;
        refreshStatus(world, loser);
    });
}

void challenge(Player& robber, const p22::cs_22108& request) {
    World& world = robber.world;
    const Id64 targetId = Id64::from(request.user_id());
    const int refusal = war(world).state == OPEN ? refusalToRob(world, robber, targetId) : GONE;
    // Sent for success too, as result 0, and before the battle starts.
    robber.send(withResult<p22::sc_22108>(refusal));
    if (refusal) return;
    Player& target = *world.findPlayer(targetId);
    Miner& own = *minerOf(world, robber.id);
    Miner& other = *minerOf(world, targetId);
    // The robber gives up his own mine for the fight and must choose one again afterwards.
    own.mine.reset();
    if (isResident(target)) {
        other.fightingUntil = world.now() + RESIDENT_FIGHT_SECONDS;  // until the robber's fight ends
    } else {
        target.send(p22::sc_22109());
        stopCollecting(target, other);
    }
    startBattle(robber, {.combatId = ROB_COMBAT,
                         .waves = {teamOf(target, 0)},  // the target's default line-up
                         .encouragedTimes = own.inspireUntil > world.now() ? 1 : 0,
                         .encouragedPercent = own.inspireUntil > world.now() ? 30 : 0,
                         .onEnd = [targetId](Player& player, const BattleOutcome& outcome) {
                             settleRobbery(player, targetId, outcome.won);
                             return std::vector<Goods>();
                         }});
    refreshStatus(world, robber);
    refreshStatus(world, target);
}

/// A walk away from the mine ends the collecting.
void onWalk(Player& player) {
    Miner* miner = minerOf(player.world, player.id);
    const Mine* mine = miner && miner->mine ? mineById(*miner->mine) : nullptr;
    // Just the distance along x counts: at the mine at x 640 a player may stand from 490 to 790.
    if (mine && std::abs(player.x - mine->x) > LEAVING_REACH) stopCollecting(player, *miner);
}

}  // namespace

void collectTick(World& world) {
    auto& dice = world.state<MineDice>().random;
    for (const Standing& each : standings(world)) {
        // A resident of the war stands on its map: about, as the friend lists say.
        if (isResident(*each.player)) noteAbout(*each.player, world.now());
        Miner& miner = *each.miner;
        const Mine* mine = miner.mine ? mineById(*miner.mine) : nullptr;
        // A resident under attack keeps his mine but earns nothing until the fight is settled or
        // its time limit passes.
        if (!mine || (miner.fightingUntil > world.now())) continue;
        if (isResident(*each.player)) {
            // Multiplied before dividing, so that the percentage survives whole numbers: pay 15 at
            // a roll of 50 gives 750 / 100 = 7.
            miner.silver += payOf(world, mine->x) * dice.between(50, 100) / 100;
            continue;
        }
        // A player in battle or off the map misses this tick's pay, though his mine stays set.
        if (!isOnWarMap(*each.player) || isInBattle(*each.player)) continue;
        miner.silver += payOf(world, mine->x);
        sendSilver(*each.player, miner);
        chargeByChance(*each.player, miner);
    }
    // Once after the loop, so that the totals hold everyone's earnings of this tick.
    sendCampSilver(world);
}

}  // namespace mine_war

void installMineWarField(World& world) {
    using namespace mine_war;
    world.on(enter);
    world.on(collect);
    world.on<p22::cs_22105>([](Player& player, const p22::cs_22105&) {
        useBuff<p22::sc_22105>(player, &Miner::hides, &Miner::hiddenUntil);
    });
    world.on<p22::cs_22106>([](Player& player, const p22::cs_22106&) {
        useBuff<p22::sc_22106>(player, &Miner::inspires, &Miner::inspireUntil);
    });
    world.on(challenge);
    world.on(exitWar);
    // Stops the collecting without leaving the war, unlike exitWar.
    world.on<p22::cs_22114>([](Player& player, const p22::cs_22114&) {
        if (Miner* miner = minerOf(player.world, player.id)) stopCollecting(player, *miner);
    });
    world.hooks.requestHandled.add([](Player& player, int id) {
        if (id == 11006 && player.mapId == MAP) onWalk(player);
    });
    world.hooks.mapShown.add([](Player& player) {
        if (player.mapId != MAP) return;
        sendMines(player);
        sendResidents(player);
        // The mines, residents and camp totals go to whoever sees the map; buffs and silver need
        // an entry in this evening's war.
        if (const Miner* miner = minerOf(player.world, player.id)) {
            sendBuffs(player, *miner);
            sendSilver(player, *miner);
        }
        sendCampSilver(player.world);
    });
}

}  // namespace practice
