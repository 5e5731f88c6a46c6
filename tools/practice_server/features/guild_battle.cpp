// The guild battle: on Sundays from 21:00 to 21:30, as the reminders say, the members of the guilds of level 3 fight
// on one map for score, the king guild against the league of all the others; the guild with the highest total is the
// next king.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "platform/base/clock.h"
#include "practice_server/core/world.h"
#include "practice_server/features/activity_clock.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/maps.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/team_roster.h"
#include "protocol/p11.pb.h"
#include "protocol/p30.pb.h"

namespace practice {
namespace {

constexpr int MAP_ID = 885035;
/// The reminders' hours of the battle: Sundays, from 21:00 for half an hour.
constexpr int BATTLE_WEEKDAY = 0;
constexpr int BATTLE_OPENS = 21 * 3600;
constexpr int BATTLE_SECONDS = 30 * 60;
constexpr int WEEK = 7 * World::SECONDS_A_DAY;
constexpr int BATTLE_PLAYER_LEVEL = 40;
constexpr int BATTLE_GUILD_LEVEL = 3;
constexpr int PROTECTION_SECONDS = 10;
constexpr int START_SCORE = 50;
constexpr int SCORE_STEP = 10;
constexpr int PURCHASES = 1;      ///< a battle; the client offers one while none has been made
constexpr int SCORE_PRICE = 100;  // bound crystals
constexpr int PVP_COMBAT = 4;
constexpr int LEAGUE_ARRIVAL_X = 160;
constexpr int KING_ARRIVAL_X = 2700;
constexpr int GUARD_TEMPLATE = 31;
constexpr int GUARD_LEVEL = 90;
constexpr int GUARD_UNITS = 5;
/// The king's guards stand before the king guild's safe zone.
constexpr std::array<int, 3> GUARD_X{2250, 2380, 2500};
constexpr std::array<int, 3> GUARD_Y{150, 80, 150};
constexpr int FIRST_GUARD_ID = 1;
/// Where the residents stand, by their order; the king guild's one is near the league's safe zone.
/// The last stands whole inside the right edge of the screen that the league arrives at.
constexpr std::array<int, 9> RESIDENT_X{520, 900, 1250, 1500, 1750, 1950, 2100, 700, 1020};
/// Members of each guild who fought before any player came.
constexpr int EARLY_FIGHTERS = 3;

enum Code {
    ENTERED = 0,
    PLAYER_LEVEL_LOW = 1,
    GUILD_LEVEL_LOW = 2,
    SCORE_LOW = 3,
    NOT_RUNNING = 4,
    TARGET_FIGHTING = 5,
    TARGET_PROTECTED = 6,
    NO_TARGET = 7,
    NOT_ON_MAP = 8,
    NO_NEED_TO_BUY = 9,
    NO_CRYSTALS = 10,
    NO_PURCHASES = 11,
    NOT_HOSTILE = 12,
    IN_A_TEAM = 13,
};

/// The bits of a role's status that the battle sets.
enum Status { FIGHTING = 1 << 0, PROTECTED = 1 << 4 };

struct Field {
    bool seeded = false;
    std::map<Id64, int> scores;  ///< of everyone who has fought today
    std::map<Id64, int> purchasesMade;
    std::map<int, int> clearedOut;  ///< by guild
    std::map<Id64, int> protectedUntil;
    std::map<Id64, int> residentX;  ///< the residents who stand on the map
    std::map<Id64, int> residentStatus;
    std::set<int> fallenGuards;
    int guildStamp = 1;
    std::map<int, int> memberStamps;  ///< by guild
};

/// Set by `bringGuildBattleForward`: the battle's timetable runs this much ahead of the world's clock; and the turn of
/// the clock that is due, so that one scheduled before is let go.
struct BattleClock {
    int ahead = 0;
    int turn = 0;
};

/// The opening of the battle that runs or ran last, on the world's clock.
int lastOpening(World& world) {
    const int ahead = world.state<BattleClock>().ahead;
    const int now = world.now() + ahead;
    const pf::LocalTime today = world.clock().toLocal(now);
    pf::LocalTime midnight = today;
    midnight.hour = midnight.minute = midnight.second = 0;
    const int daysBack = (today.weekday - BATTLE_WEEKDAY + 7) % 7;
    int opening = static_cast<int>(world.clock().fromLocal(midnight)) - daysBack * World::SECONDS_A_DAY + BATTLE_OPENS;
    if (opening > now) opening -= WEEK;
    return opening - ahead;
}

/// Never while the timed activities are kept closed.
bool battleRuns(World& world) {
    if (world.state<ActivityCalendar>().closed) return false;
    return world.now() < lastOpening(world) + BATTLE_SECONDS;
}

/// The opening of the battle that runs, or else of the next.
int comingOpening(World& world) {
    return battleRuns(world) ? lastOpening(world) : lastOpening(world) + WEEK;
}

guild::Guilds& guilds(World& world) {
    return guild::guildsOf(world);
}

/// With a king every other guild is his enemy's ally; without one each guild stands alone.
bool hostile(World& world, int guildA, int guildB) {
    const int king = guilds(world).kingId;
    return guildA != guildB && (king == 0 || guildA == king || guildB == king);
}

/// The residents of the guilds are on the map from the start, one protected and one fighting; a few members of each
/// guild have fought already, and some were put off the map.
void seed(World& world, Field& field) {
    field.seeded = true;
    int serial = 0;
    for (auto& [id, guild] : guilds(world).byId) {
        field.clearedOut[id] = static_cast<int>(guild.members.size() % 3);
        int fighters = 0;
        for (const guild::Member& member : guild.members) {
            if (fighters == EARLY_FIGHTERS) break;
            if (world.findPlayer(member.id)) continue;  // the players come themselves
            field.scores[member.id] = 20 + 10 * (serial++ % 7);
            ++fighters;
        }
    }
    const auto& known = residents(world);
    for (std::size_t index = 0; index < known.size(); ++index) {
        const Player& resident = *known[index];
        if (resident.guildId == 0) continue;
        field.scores[resident.id] = 20 + 10 * static_cast<int>(index % 4);
        field.residentX[resident.id] = RESIDENT_X.at(index % RESIDENT_X.size());
        field.residentStatus[resident.id] = index == 1 ? PROTECTED : index == 3 ? FIGHTING : 0;
    }
}

Field& fieldOf(World& world) {
    Field& field = world.state<Field>();
    if (!field.seeded) seed(world, field);
    return field;
}

int& scoreOf(World& world, Id64 id) {
    return fieldOf(world).scores.try_emplace(id, START_SCORE).first->second;
}

int guildScore(World& world, const guild::Guild& guild) {
    const Field& field = fieldOf(world);
    int total = 0;
    for (const guild::Member& member : guild.members) {
        if (const auto found = field.scores.find(member.id); found != field.scores.end()) total += found->second;
    }
    return total;
}

bool isOnField(const Player& player) {
    return player.isOnline() && player.isOnMap && player.mapId == MAP_ID;
}

std::vector<Player*> onField(World& world) {
    std::vector<Player*> found;
    for (Player& player : world.players()) {
        if (isOnField(player)) found.push_back(&player);
    }
    return found;
}

void tellField(World& world, const google::protobuf::Message& message) {
    for (Player* player : onField(world)) player->send(message);
}

/// A client's first stamp is 0, so a list starts at 1.
int& memberStamp(Field& field, int guildId) {
    return field.memberStamps.try_emplace(guildId, 1).first->second;
}

void changed(World& world, int guildId) {
    Field& field = fieldOf(world);
    ++field.guildStamp;
    ++memberStamp(field, guildId);
}

p30::sc_30103 clearedOutCount(World& world, int guildId) {
    p30::sc_30103 push;
    push.set_num(fieldOf(world).clearedOut[guildId]);
    return push;
}

void writeScore(p30::guild_war_score& entry, World& world, const guild::Guild& guild) {
    entry.set_id(guild.id);
    entry.set_name(guild.name);
    entry.set_score(guildScore(world, guild));
}

// Entering and leaving.

void showStatus(World& world, Id64 id, int status) {
    p11::sc_11014 push;
    id.writeTo(*push.mutable_user_id());
    push.set_status(status);
    tellField(world, push);
}

void protect(Player& player) {
    Field& field = fieldOf(player.world);
    const int until = player.world.now() + PROTECTION_SECONDS;
    field.protectedUntil[player.id] = until;
    setStatus(player, player.status | PROTECTED);
    player.world.after(PROTECTION_SECONDS, [&player, until] {
        if (fieldOf(player.world).protectedUntil[player.id] != until || !isOnField(player)) return;
        setStatus(player, player.status & ~PROTECTED);
    });
}

void leaveField(Player& player) {
    if (player.mapId != MAP_ID) return;
    player.status &= ~(PROTECTED | FIGHTING);
    returnToTown(player);
}

int entryRefusal(Player& player) {
    const guild::Guild* guild = guild::guildOf(player);
    if (!battleRuns(player.world)) return NOT_RUNNING;
    if (teamById(player.world, player.state<Membership>().teamId)) return IN_A_TEAM;
    if (player.level() < BATTLE_PLAYER_LEVEL) return PLAYER_LEVEL_LOW;
    if (!guild || guild->level < BATTLE_GUILD_LEVEL) return GUILD_LEVEL_LOW;
    return scoreOf(player.world, player.id) > 0 ? ENTERED : SCORE_LOW;
}

void enterBattle(Player& player, const p30::cs_30102&) {
    World& world = player.world;
    p30::sc_30102 answer;
    answer.set_ret(entryRefusal(player));
    answer.set_buy_times(fieldOf(world).purchasesMade[player.id]);
    if (answer.ret() != ENTERED) return player.send(answer);
    answer.set_protect_time(world.now() + PROTECTION_SECONDS);
    player.send(answer);
    const bool isKing = player.guildId == guilds(world).kingId;
    enterMap(player, MAP_ID, isKing ? KING_ARRIVAL_X : LEAGUE_ARRIVAL_X);
    protect(player);
    player.send(clearedOutCount(world, player.guildId));
    changed(world, player.guildId);
}

/// The residents and the guards, for a player who has just come onto the map.
void showField(Player& player) {
    if (player.mapId != MAP_ID) return;
    World& world = player.world;
    Field& field = fieldOf(world);
    p11::sc_11002 people;
    for (const auto& [id, x] : field.residentX) {
        const Player* resident = world.findPlayer(id);
        if (!resident) continue;
        p11::MapUser& entry = *people.add_user_list();
        writeMapUser(*resident, entry);
        entry.set_pos_x(x);
        entry.set_status(field.residentStatus[id]);
    }
    if (people.user_list_size() > 0) player.send(people);
    if (guilds(world).kingId == 0) return;
    p11::sc_11010 guards;
    for (std::size_t index = 0; index < GUARD_X.size(); ++index) {
        const int id = FIRST_GUARD_ID + static_cast<int>(index);
        if (field.fallenGuards.contains(id)) continue;
        p11::MapMonster& guard = *guards.add_monster_list();
        guard.set_monster_id(id);
        guard.set_template_id(GUARD_TEMPLATE);
        guard.set_pos_x(GUARD_X[index]);
        guard.set_pos_y(GUARD_Y[index]);
    }
    if (guards.monster_list_size() > 0) player.send(guards);
}

// Fighting.

struct Target {
    Player* player = nullptr;  ///< null for a guard
    int guardId = 0;
};

int challengeRefusal(Player& player, const p30::cs_30104& request, Target& target) {
    World& world = player.world;
    Field& field = fieldOf(world);
    if (!battleRuns(world)) return NOT_RUNNING;
    if (!isOnField(player)) return NOT_ON_MAP;
    if (request.has_monster_id()) {
        const int id = request.monster_id();
        const bool standing = id >= FIRST_GUARD_ID && id < FIRST_GUARD_ID + static_cast<int>(GUARD_X.size()) &&
                              !field.fallenGuards.contains(id) && guilds(world).kingId != 0;
        if (!standing) return NO_TARGET;
        if (player.guildId == guilds(world).kingId) return NOT_HOSTILE;
        target.guardId = id;
        return ENTERED;
    }
    Player* other = world.findPlayer(Id64::from(request.user_id()));
    const bool present = other && (isOnField(*other) || field.residentX.contains(other->id));
    if (!present || other == &player) return NO_TARGET;
    if (!hostile(world, player.guildId, other->guildId)) return NOT_HOSTILE;
    if (field.protectedUntil[other->id] > world.now() || field.residentStatus[other->id] & PROTECTED)
        return TARGET_PROTECTED;
    if (isInBattle(*other) || field.residentStatus[other->id] & FIGHTING) return TARGET_FIGHTING;
    target.player = other;
    return ENTERED;
}

void sendDelta(Player& player, int delta) {
    p30::sc_30110 push;
    push.set_delta(delta);
    player.send(push);
}

/// The score goes no lower than 0, and at 0 the fighter is put off the map, which counts for his guild's buff.
bool loseScore(World& world, Id64 id, int guildId) {
    int& score = scoreOf(world, id);
    score = std::max(0, score - SCORE_STEP);
    changed(world, guildId);
    if (score > 0) return false;
    ++fieldOf(world).clearedOut[guildId];
    Player* fighter = world.findPlayer(id);
    if (const guild::Guild* guild = fighter ? guild::guildOf(*fighter) : nullptr)
        guild::tellMembers(world, *guild, clearedOutCount(world, guildId));
    return true;
}

void gainScore(World& world, Id64 id, int guildId) {
    scoreOf(world, id) += SCORE_STEP;
    changed(world, guildId);
}

/// The loser of a player's challenge is protected for a while; a resident put off the map leaves it.
void settleRival(World& world, const Target& target, bool playerWon) {
    Field& field = fieldOf(world);
    if (!target.player) {
        if (playerWon) field.fallenGuards.insert(target.guardId);
        if (playerWon) {
            p11::sc_11011 gone;
            gone.add_monster_ids(target.guardId);
            tellField(world, gone);
        }
        return;
    }
    Player& rival = *target.player;
    if (!playerWon) return gainScore(world, rival.id, rival.guildId);
    const bool out = loseScore(world, rival.id, rival.guildId);
    if (!field.residentX.contains(rival.id)) return out ? leaveField(rival) : protect(rival);
    if (out) {
        field.residentX.erase(rival.id);
        p11::sc_11003 gone;
        rival.id.writeTo(*gone.add_user_ids());
        return tellField(world, gone);
    }
    field.protectedUntil[rival.id] = world.now() + PROTECTION_SECONDS;
    showStatus(world, rival.id, PROTECTED);
    world.after(PROTECTION_SECONDS, [&world, id = rival.id] {
        if (fieldOf(world).residentX.contains(id)) showStatus(world, id, fieldOf(world).residentStatus[id]);
    });
}

void endChallenge(Player& player, const Target& target, const BattleOutcome& outcome) {
    World& world = player.world;
    settleRival(world, target, outcome.won);
    if (outcome.won) {
        gainScore(world, player.id, player.guildId);
        return sendDelta(player, SCORE_STEP);
    }
    const bool hadScore = scoreOf(world, player.id) > 0;
    const bool out = loseScore(world, player.id, player.guildId);
    if (hadScore) sendDelta(player, -SCORE_STEP);
    p30::sc_30105 push;
    push.set_time(world.now() + PROTECTION_SECONDS);
    push.set_buy_times(fieldOf(world).purchasesMade[player.id]);
    push.set_out(out ? 1 : 0);
    player.send(push);
    if (out) return leaveField(player);
    protect(player);
}

void challenge(Player& player, const p30::cs_30104& request) {
    Target target;
    const int refusal = challengeRefusal(player, request, target);
    player.send(withRet<p30::sc_30104>(refusal));
    if (refusal != ENTERED) return;
    World& world = player.world;
    std::vector<Team> waves{target.player ? teamOf(*target.player, 0)
                                          : monstersOfLevel(world, GUARD_LEVEL, GUARD_UNITS, true)};
    startBattle(player, {.combatId = PVP_COMBAT,
                         .waves = std::move(waves),
                         .onEnd = [target](Player& fighter, const BattleOutcome& outcome) {
                             endChallenge(fighter, target, outcome);
                             return std::vector<Goods>();
                         }});
}

// The score lists, which the client asks for with the stamps of the lists it holds.

p30::sc_30106 scores(Player& player, const p30::cs_30106& request) {
    World& world = player.world;
    Field& field = fieldOf(world);
    p30::sc_30106 answer;
    answer.set_time(field.guildStamp);
    answer.set_self_time(memberStamp(field, player.guildId));
    if (request.time() != field.guildStamp) {
        const int king = guilds(world).kingId;
        answer.mutable_king()->set_id(0);
        for (const auto& [id, guild] : guilds(world).byId) {
            if (guild.level < BATTLE_GUILD_LEVEL) continue;
            writeScore(id == king ? *answer.mutable_king() : *answer.add_league(), world, guild);
        }
    }
    const guild::Guild* own = guild::guildOf(player);
    if (own && request.self_time() != answer.self_time()) {
        for (const guild::Member& member : own->members) {
            const auto found = field.scores.find(member.id);
            if (found == field.scores.end()) continue;
            p30::user_war_score& entry = *answer.add_users();
            member.id.writeTo(*entry.mutable_id());
            entry.set_score(found->second);
        }
    }
    return answer;
}

/// As much as the client's purchase box promises for the player's office.
int scorePerPurchase(Player& player) {
    guild::Guild* guild = guild::guildOf(player);
    const guild::Member* member = guild ? guild->member(player.id) : nullptr;
    switch (member ? member->job : guild::MEMBER) {
        case guild::LEADER: return 30;
        case guild::VICE_LEADER: return 20;
        case guild::ELDER: return 14;
        default: return 10;
    }
}

p30::sc_30108 buyScore(Player& player, const p30::cs_30108&) {
    World& world = player.world;
    int& made = fieldOf(world).purchasesMade[player.id];
    if (scoreOf(world, player.id) > 0) return withRet<p30::sc_30108>(NO_NEED_TO_BUY);
    if (made >= PURCHASES) return withRet<p30::sc_30108>(NO_PURCHASES);
    if (!take(player, BOUND_CRYSTAL, SCORE_PRICE)) return withRet<p30::sc_30108>(NO_CRYSTALS);
    ++made;
    scoreOf(world, player.id) = scorePerPurchase(player);
    changed(world, player.guildId);
    return withRet<p30::sc_30108>(ENTERED);
}

// The clock.

/// Kept closed, the battle has no times: nothing is to come that the client could announce.
p30::sc_30101 activity(World& world) {
    p30::sc_30101 answer;
    answer.set_king_id(guilds(world).kingId);
    answer.set_flag(battleRuns(world) ? 1 : 0);
    if (world.state<ActivityCalendar>().closed) return answer;
    answer.set_start_time(comingOpening(world));
    answer.set_end_time(comingOpening(world) + BATTLE_SECONDS);
    return answer;
}

/// The guild with the highest total becomes king, everyone leaves the map, and tomorrow starts afresh.
void crown(World& world) {
    Field& field = fieldOf(world);
    const guild::Guild* best = nullptr;
    for (const auto& [id, guild] : guilds(world).byId) {
        if (guild.level >= BATTLE_GUILD_LEVEL && (!best || guildScore(world, guild) > guildScore(world, *best)))
            best = &guild;
    }
    if (best && guildScore(world, *best) > 0) guilds(world).kingId = best->id;
    for (Player* player : onField(world)) leaveField(*player);
    field = Field{};
}

void scheduleClock(World& world);

/// Pushed to everyone at both ends of the battle.
void turnClock(World& world) {
    if (world.state<ActivityCalendar>().closed) return scheduleClock(world);
    if (!battleRuns(world)) crown(world);
    const p30::sc_30101 news = activity(world);
    for (Player& player : world.players()) {
        if (player.isOnline()) player.send(news);
    }
    scheduleClock(world);
}

void scheduleClock(World& world) {
    const int next = comingOpening(world) + (battleRuns(world) ? BATTLE_SECONDS : 0);
    const int turn = ++world.state<BattleClock>().turn;
    world.after(std::max(1, next - world.now()), [&world, turn] {
        if (turn == world.state<BattleClock>().turn) turnClock(world);
    });
}

}  // namespace

int guild::lastBattleEnded(World& world) {
    return battleRuns(world) ? lastOpening(world) - WEEK : lastOpening(world);
}

void bringGuildBattleForward(World& world) {
    if (battleRuns(world)) return;
    world.state<BattleClock>().ahead += comingOpening(world) - world.now();
    turnClock(world);
}

void installGuildBattle(World& world) {
    world.on<p30::cs_30101>([](Player& player, const auto&) { return activity(player.world); });
    world.on(enterBattle);
    world.on(challenge);
    world.on(scores);
    world.on<p30::cs_30107>([](Player& player, const auto&) { leaveField(player); });
    world.on(buyScore);
    world.hooks.mapShown.add(showField);
    scheduleClock(world);
}

}  // namespace practice
