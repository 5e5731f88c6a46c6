// The silver-mine war: prepared at half past each hour, open from :32 to :57. The players and the residents are
// split into two camps that collect silver at the mines of one map and rob each other in fights.
#include <algorithm>
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/activity_clock.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/maps.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/team_roster.h"
#include "protocol/p11.pb.h"
#include "protocol/p22.pb.h"
#include "tables/t_mine_warfare_area_table.h"
#include "tables/t_mine_warfare_award_table.h"

namespace practice {
namespace {

enum State { CLOSED = 0, OPEN = 1, PREPARING = 2 };
enum Camp { RED = 1, BLUE = 2 };
enum Refusal { NOT_OPEN = 1, NO_USE_LEFT = 1, IN_A_TEAM = 12 };
enum ChallengeRefusal { OFFLINE = 7, FIGHTING = 8, PROTECTED = 9, HIDDEN = 10, GONE = 11 };
enum Bit { FIGHT_BIT = 0, INSPIRE_BIT, HIDDEN_BIT, KING_BIT, PROTECT_BIT, COLLECT_BIT };
enum AreaType { RED_REVIVE = 1, BLUE_REVIVE = 2, POOR = 3, ORDINARY = 4, RICH = 5 };

constexpr int MAP = 815046;
constexpr int PREPARE_MINUTE = 30;
constexpr int OPEN_MINUTE = 32;
constexpr int CLOSE_MINUTE = 57;
constexpr int HOME_AFTER_END = 60;
constexpr int TICK_SECONDS = 5;
constexpr int BUFF_SECONDS = 20;
constexpr int PROTECT_SECONDS = 10;
constexpr int RESIDENT_FIGHT_SECONDS = 300;
constexpr int ROB_COMBAT = 4;
constexpr int MIN_LEVEL = 45;
constexpr int CHARGE_CHANCE = 6;    // one collecting tick in this many brings a buff's use
constexpr int LEAVING_REACH = 150;  // a walk this far from the mine ends the collecting
constexpr std::array CAMP_MODEL{0, 890101, 890102};
constexpr std::array REVIVE_X{0, 128, 1920};

struct Mine {
    int id;
    int templateId;
    int x;
    int y;
};
constexpr std::array MINES{Mine{1, 1001, 384, 140},  Mine{2, 1002, 640, 260},  Mine{3, 1003, 900, 170},
                           Mine{4, 1003, 1150, 280}, Mine{5, 1002, 1408, 150}, Mine{6, 1001, 1664, 250}};

/// One side of this hour's war: a player or a resident.
struct Miner {
    int hour = -1;
    Camp camp = RED;
    int silver = 0;
    int inspires = 0;
    int hides = 0;
    int inspireUntil = 0;
    int hiddenUntil = 0;
    int protectedUntil = 0;
    int fightingUntil = 0;  ///< residents only; a player's fight is his battle
    std::optional<int> mine{};
    int x = 0;  ///< where a resident stands
};

struct War {
    State state = CLOSED;
    std::map<Id64, Miner> miners{};  ///< everyone who took part this hour, by player
};

/// The residents' own dice, so that their collecting changes no other feature's luck.
struct MineDice {
    pf::Random random{20260229};
};

/// Set by `bringMineWarForward`: the war's timetable runs this much ahead of the clock.
struct WarClock {
    int ahead = 0;
};

War& war(World& world) {
    return world.state<War>();
}

int warNow(World& world) {
    return world.now() + world.state<WarClock>().ahead;
}

/// The start of the war's hour, on the clock.
int hourOf(World& world) {
    const int sinceMidnight = warNow(world) - world.todayAt(0);
    return world.todayAt(0) + sinceMidnight / 3600 * 3600 - world.state<WarClock>().ahead;
}

int minuteOfWar(World& world) {
    return (world.now() - hourOf(world)) / 60;
}

State scheduledState(World& world) {
    if (world.state<ActivityCalendar>().closed) return CLOSED;
    const int minute = minuteOfWar(world);
    if (minute >= OPEN_MINUTE && minute < CLOSE_MINUTE) return OPEN;
    return minute >= PREPARE_MINUTE && minute < OPEN_MINUTE ? PREPARING : CLOSED;
}

Miner* minerOf(World& world, Id64 id) {
    auto& miners = war(world).miners;
    const auto found = miners.find(id);
    return found == miners.end() || found->second.hour != hourOf(world) ? nullptr : &found->second;
}

bool isOnWarMap(const Player& player) {
    return player.isOnline() && player.isOnMap && player.mapId == MAP;
}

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

const Mine* mineById(int id) {
    const auto found = std::ranges::find(MINES, id, &Mine::id);
    return found == MINES.end() ? nullptr : &*found;
}

// Rankings and leaders

struct Standing {
    Player* player;
    Miner* miner;
};

std::vector<Standing> standings(World& world) {
    std::vector<Standing> list;
    for (auto& [id, miner] : war(world).miners) {
        if (miner.hour != hourOf(world)) continue;
        if (Player* player = world.findPlayer(id)) list.push_back({player, &miner});
    }
    std::ranges::stable_sort(list, std::greater<>(), [](const Standing& each) { return each.miner->silver; });
    return list;
}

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

int statusOf(World& world, Player& player) {
    const Miner* miner = minerOf(world, player.id);
    if (!miner) return 0;
    const int now = world.now();
    const bool fighting = isResident(player) ? miner->fightingUntil > now : isInBattle(player);
    int bits = 0;
    const auto set = [&bits](Bit bit, bool on) { bits |= on ? 1 << bit : 0; };
    set(FIGHT_BIT, fighting);
    set(INSPIRE_BIT, miner->inspireUntil > now);
    set(HIDDEN_BIT, miner->hiddenUntil > now);
    set(KING_BIT, isLeader(world, player.id));
    set(PROTECT_BIT, miner->protectedUntil > now);
    set(COLLECT_BIT, miner->mine.has_value() && !fighting);
    return bits;
}

/// Pushes a resident's status to the map, or a player's to himself and the map.
void refreshStatus(World& world, Player& player) {
    const int bits = statusOf(world, player);
    if (!isResident(player)) {
        if (isOnWarMap(player) && bits != player.status) setStatus(player, bits);
        return;
    }
    p11::sc_11014 push;
    player.id.writeTo(*push.mutable_user_id());
    push.set_status(bits);
    tellMap(world, push);
}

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
        const bool leads = !ledBy[each.miner->camp] && each.miner->silver > 0;
        ledBy[each.miner->camp] = ledBy[each.miner->camp] || leads;
        entry->set_status(leads ? 1 : 0);
        entry->set_score(each.miner->silver);
        entry->set_camp(each.miner->camp);
    }
    return answer;
}

// Pushes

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
    hidden.set_left_time(std::max(0, miner.hiddenUntil - now));
    player.send(hidden);
    p22::sc_22104 inspire;
    inspire.set_inspire(miner.inspires);
    inspire.set_left_time(std::max(0, miner.inspireUntil - now));
    player.send(inspire);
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
        writeMapUser(*resident, wire);
        wire.set_pos_x(miner->x);
        wire.set_model(CAMP_MODEL.at(miner->camp));
        wire.set_status(statusOf(world, *resident));
    }
    if (list.user_list_size() > 0) player.send(list);
}

// Joining and leaving

Camp smallerCamp(World& world) {
    int red = 0;
    int blue = 0;
    for (const Standing& each : standings(world)) ++(each.miner->camp == RED ? red : blue);
    if (red != blue) return red < blue ? RED : BLUE;
    return world.random.between(RED, BLUE) == RED ? RED : BLUE;
}

Miner& join(World& world, Player& player) {
    if (Miner* miner = minerOf(world, player.id)) return *miner;
    Miner& miner = war(world).miners[player.id];
    miner = {.hour = hourOf(world), .camp = smallerCamp(world)};
    return miner;
}

/// The residents take their places as the war opens: each camp's half stand at the mines of their side.
void seatResidents(World& world) {
    auto& dice = world.state<MineDice>().random;
    int turn = 0;
    for (Player* resident : residents(world)) {
        const Camp camp = turn++ % 2 == 0 ? RED : BLUE;
        const auto& mine = MINES.at(static_cast<size_t>(camp == RED ? dice.between(0, 2) : dice.between(3, 5)));
        war(world).miners[resident->id] = {.hour = hourOf(world),
                                           .camp = camp,
                                           .silver = dice.between(20, 120),
                                           .mine = mine.id,
                                           .x = mine.x + dice.between(-40, 40)};
    }
}

void stopCollecting(Player& player, Miner& miner) {
    if (!miner.mine) return;
    miner.mine.reset();
    refreshStatus(player.world, player);
}

void leaveWar(Player& player) {
    player.model = 0;
    player.status = 0;
    returnToTown(player);
}

void enter(Player& player, const p22::cs_22101&) {
    World& world = player.world;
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

void exitWar(Player& player, const p22::cs_22113&) {
    if (player.mapId != MAP) return;
    if (Miner* miner = minerOf(player.world, player.id)) {
        miner->mine.reset();
        miner->silver /= 2;
    }
    leaveWar(player);
    sendCampSilver(player.world);
}

// Collecting

void collect(Player& player, const p22::cs_22102& request) {
    Miner* miner = minerOf(player.world, player.id);
    const Mine* mine = mineById(request.npc_id());
    if (war(player.world).state != OPEN || !miner || !mine || !isOnWarMap(player) || isInBattle(player)) return;
    miner->mine = mine->id;
    refreshStatus(player.world, player);
}

void chargeByChance(Player& player, Miner& miner) {
    auto& random = player.world.random;
    if (random.between(1, CHARGE_CHANCE) == 1) ++miner.inspires;
    if (random.between(1, CHARGE_CHANCE) == 1) ++miner.hides;
    sendBuffs(player, miner);
}

void collectTick(World& world) {
    auto& dice = world.state<MineDice>().random;
    for (const Standing& each : standings(world)) {
        Miner& miner = *each.miner;
        const Mine* mine = miner.mine ? mineById(*miner.mine) : nullptr;
        if (!mine || (miner.fightingUntil > world.now())) continue;
        if (isResident(*each.player)) {
            miner.silver += payOf(world, mine->x) * dice.between(50, 100) / 100;
            continue;
        }
        if (!isOnWarMap(*each.player) || isInBattle(*each.player)) continue;
        miner.silver += payOf(world, mine->x);
        sendSilver(*each.player, miner);
        chargeByChance(*each.player, miner);
    }
    sendCampSilver(world);
}

// Buffs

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
    player.world.after(BUFF_SECONDS, [&player] { refreshStatus(player.world, player); });
}

// Robbing

int refusalToRob(World& world, Player& robber, Id64 targetId) {
    Player* target = world.findPlayer(targetId);
    const Miner* own = minerOf(world, robber.id);
    const Miner* other = target ? minerOf(world, targetId) : nullptr;
    if (!target || !other || !own || other->camp == own->camp) return GONE;
    if (!isResident(*target) && !target->isOnline()) return OFFLINE;
    if (!isResident(*target) && !isOnWarMap(*target)) return GONE;
    const int bits = statusOf(world, *target);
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
    other->fightingUntil = 0;
    Player& winner = won ? robber : *target;
    Player& loser = won ? *target : robber;
    Miner& winnings = won ? *own : *other;
    Miner& losses = won ? *other : *own;
    const int taken = losses.silver / 2;
    losses.silver -= taken;
    winnings.silver += taken;
    losses.protectedUntil = world.now() + PROTECT_SECONDS;
    // A resident goes back to his mine once his protection is over; a player collects again by his own tap.
    const std::optional<int> mine = isResident(loser) ? std::exchange(losses.mine, std::nullopt) : std::nullopt;
    losses.mine.reset();
    tellRobbery(winner, 1, loser.name, taken);
    tellRobbery(loser, 2, winner.name, taken);
    sendSilver(robber, *own);
    sendSilver(*target, *other);
    refreshStatus(world, robber);
    refreshStatus(world, *target);
    sendCampSilver(world);
    world.after(PROTECT_SECONDS, [&world, &loser, mine] {
        if (Miner* later = minerOf(world, loser.id); later && mine) later->mine = mine;
        refreshStatus(world, loser);
    });
}

void challenge(Player& robber, const p22::cs_22108& request) {
    World& world = robber.world;
    const Id64 targetId = Id64::from(request.user_id());
    const int refusal = war(world).state == OPEN ? refusalToRob(world, robber, targetId) : GONE;
    robber.send(withResult<p22::sc_22108>(refusal));
    if (refusal) return;
    Player& target = *world.findPlayer(targetId);
    Miner& own = *minerOf(world, robber.id);
    Miner& other = *minerOf(world, targetId);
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

// The timetable

int nextOpening(World& world) {
    const int thisHour = hourOf(world) + OPEN_MINUTE * 60;
    return minuteOfWar(world) < CLOSE_MINUTE ? thisHour : thisHour + 3600;
}

p22::sc_22100 warState(World& world) {
    p22::sc_22100 answer;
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
        if (isResident(*each.player)) continue;
        const auto* row = world.data.find(&tables::MineWarfareAward::id, rank);
        if (!row) break;
        sendMail(*each.player, "碎银矿战奖励", "你在碎银矿战中排名第" + std::to_string(rank) + "，奖励请查收。",
                 rollDrop(world, row->drop_id));
    }
}

void changeState(World& world, State state) {
    State& current = war(world).state;
    if (state == OPEN) seatResidents(world);
    if (state == CLOSED && current == OPEN) {
        payAwards(world);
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
    if (due != war(world).state) changeState(world, due);
    if (war(world).state == OPEN) {
        collectTick(world);
        refreshEveryone(world);
    }
    world.after(TICK_SECONDS, [&world] { tick(world); });
}

/// A walk away from the mine ends the collecting.
void onWalk(Player& player) {
    Miner* miner = minerOf(player.world, player.id);
    const Mine* mine = miner && miner->mine ? mineById(*miner->mine) : nullptr;
    if (mine && std::abs(player.x - mine->x) > LEAVING_REACH) stopCollecting(player, *miner);
}

}  // namespace

void bringMineWarForward(World& world) {
    const int minute = (world.now() - hourStart(world)) / 60;
    if (minute < PREPARE_MINUTE) world.state<WarClock>().ahead = (OPEN_MINUTE - 1 - minute) * 60;
}

void installMineWar(World& world) {
    world.on<p22::cs_22100>([](Player& player, const p22::cs_22100&) { return warState(player.world); });
    world.on(enter);
    world.on(collect);
    world.on<p22::cs_22105>([](Player& player, const p22::cs_22105&) {
        useBuff<p22::sc_22105>(player, &Miner::hides, &Miner::hiddenUntil);
    });
    world.on<p22::cs_22106>([](Player& player, const p22::cs_22106&) {
        useBuff<p22::sc_22106>(player, &Miner::inspires, &Miner::inspireUntil);
    });
    world.on<p22::cs_22107>([](Player& player, const p22::cs_22107&) { return ranking(player.world); });
    world.on(challenge);
    world.on(exitWar);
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
        if (const Miner* miner = minerOf(player.world, player.id)) {
            sendBuffs(player, *miner);
            sendSilver(player, *miner);
        }
        sendCampSilver(player.world);
    });
    world.after(0, [&world] { tick(world); });
}

}  // namespace practice
