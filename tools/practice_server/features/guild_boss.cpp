// The guild boss: open from :00 to :30 of every hour, announced from :55. In the first stage a guild's members,
// residents among them, kill 150 monsters together; then a way on takes each player to the second stage, where he
// fights seven bosses one after another.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/activity_clock.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/maps.h"
#include "practice_server/rules/teams.h"
#include "protocol/p11.pb.h"
#include "protocol/p30.pb.h"
#include "tables/t_guild_boss_table.h"

namespace practice {
namespace {

enum State { CLOSED = 0, RUNNING = 1, SOON = 2 };
enum Result { WON = 1, LOST = 2 };
enum Refusal {
    FIGHTING = 40,
    NEW_MEMBER = 41,
    NOT_RUNNING = 42,
    REVIVING = 43,
    NOT_THIS_BOSS = 44,
    GUILD_TOO_LOW = 45,
    MONSTER_GONE = 46
};

constexpr int FIRST_MAP = 885036;
constexpr int SECOND_MAP = 885037;
constexpr int CLOSE_MINUTE = 30;
constexpr int SOON_MINUTE = 55;
constexpr int GUILD_LEVEL = 3;
constexpr int PLAYER_LEVEL = 27;
constexpr int KILL_TARGET = 150;
constexpr int PASS_NPC = 18;
constexpr int PASS_ID = 100;
constexpr int PASS_X = 2650;
/// Right of the map's name and kill count, which fill its top left: he may stand anywhere up the band.
constexpr int ARRIVAL_X = 420;
constexpr int MONSTER_Y = 140;
constexpr int REVIVE_SECONDS = 10;
constexpr int RESPAWN_SECONDS = 5;
constexpr int TICK_SECONDS = 5;
constexpr int HOME_AFTER_END = 10;
constexpr int COMBAT = 10;
/// The bosses come up by turns at two places, so that the next does not stand where its winner stood.
constexpr int BOSS_X[] = {900, 1400};
/// A monster comes back to its place only when nobody stands this near it.
constexpr int CLEAR_OF_PLAYERS = 150;
constexpr int FIRST_BOSS_ID = 200;
constexpr int MOST_BUFF = 3;

/// The monsters of the first stage as they first stand, from the way in: the third is an elite few can beat.
struct Spot {
    int templateId;
    int x;
    int level;
};
constexpr Spot FIRST_STAGE[] = {{1, 700, 25},  {2, 1000, 30}, {3, 1300, 90},
                                {1, 1650, 25}, {2, 2000, 30}, {1, 2350, 25}};
constexpr int BOSS_LEVELS[] = {40, 45, 50, 60, 70, 85, 100};

struct Monster {
    int id = 0;
    int templateId = 0;
    int x = 0;
    int level = 0;
};

/// A guild's part in this hour's activity.
struct GuildRun {
    int hour = -1;
    int kills = 0;
    std::map<int, Monster> monsters{};  ///< of the first stage, by id
    int nextId = 1;
    std::map<int, int> bossKills{};  ///< by boss template
};

struct GuildRuns {
    std::map<int, GuildRun> byGuild;
    State state = CLOSED;
};

/// A player's part in this hour's activity.
struct Fighter {
    int hour = -1;
    int kills = 0;
    int bossesBeaten = 0;
    int activeTime = 0;
};

/// The residents' own dice, so that their kills change no other feature's luck.
struct ResidentDice {
    pf::Random random{20261229};
};

State scheduledState(World& world) {
    if (world.state<ActivityCalendar>().closed) return CLOSED;
    const int minute = minuteOfHour(world);
    if (minute < CLOSE_MINUTE) return RUNNING;
    return minute >= SOON_MINUTE ? SOON : CLOSED;
}

std::vector<int> bossTemplates(World& world) {
    std::vector<int> bosses;
    for (const auto* row : world.data.all<tables::GuildBoss>()) {
        if (row->stage == 2) bosses.push_back(row->npc_id);
    }
    return bosses;
}

GuildRun& runOf(World& world, int guildId) {
    GuildRun& run = world.state<GuildRuns>().byGuild[guildId];
    if (run.hour == hourStart(world)) return run;
    run = {.hour = hourStart(world)};
    for (const Spot& spot : FIRST_STAGE) {
        const int id = run.nextId++;
        run.monsters[id] = {id, spot.templateId, spot.x, spot.level};
    }
    return run;
}

Fighter& fighterOf(Player& player) {
    auto& fighter = player.state<Fighter>();
    if (fighter.hour != hourStart(player.world)) fighter = {.hour = hourStart(player.world)};
    return fighter;
}

std::vector<Player*> membersOn(World& world, int guildId, int mapId) {
    std::vector<Player*> found;
    for (Player& player : world.players()) {
        if (player.isOnline() && player.guildId == guildId && player.mapId == mapId) found.push_back(&player);
    }
    return found;
}

void writeMonster(p11::sc_11010& list, int id, int templateId, int x) {
    auto* entry = list.add_monster_list();
    entry->set_monster_id(id);
    entry->set_template_id(templateId);
    entry->set_pos_x(x);
    entry->set_pos_y(MONSTER_Y);
}

void sendFirstStage(Player& player) {
    const GuildRun& run = runOf(player.world, player.guildId);
    p11::sc_11010 list;
    for (const auto& [id, monster] : run.monsters) writeMonster(list, id, monster.templateId, monster.x);
    if (run.kills >= KILL_TARGET) writeMonster(list, PASS_ID, PASS_NPC, PASS_X);
    player.send(list);
}

void sendBossInfo(Player& player) {
    const GuildRun& run = runOf(player.world, player.guildId);
    p30::sc_30309 push;
    for (const int boss : bossTemplates(player.world)) {
        auto* entry = push.add_boss_info();
        const int kills = run.bossKills.contains(boss) ? run.bossKills.at(boss) : 0;
        entry->set_id(boss);
        entry->set_num(kills);
        entry->set_buff(std::min(kills, MOST_BUFF));
    }
    player.send(push);
}

/// The boss that the player is to fight next, if one is left.
void sendCurrentBoss(Player& player) {
    const auto bosses = bossTemplates(player.world);
    const int beaten = fighterOf(player).bossesBeaten;
    if (beaten >= static_cast<int>(bosses.size())) return;
    p11::sc_11010 list;
    writeMonster(list, FIRST_BOSS_ID + beaten, bosses[static_cast<std::size_t>(beaten)], BOSS_X[beaten % 2]);
    player.send(list);
}

void sendKills(World& world, int guildId) {
    p30::sc_30304 push;
    push.set_union_kill_all_num(runOf(world, guildId).kills);
    for (Player* member : membersOn(world, guildId, FIRST_MAP)) member->send(push);
}

void hideMonsters(const std::vector<Player*>& viewers, const std::vector<int>& ids) {
    p30::sc_30311 push;
    for (const int id : ids) push.add_monster_ids(id);
    for (Player* viewer : viewers) viewer->send(push);
}

void addKills(World& world, int guildId, int count) {
    GuildRun& run = runOf(world, guildId);
    const bool wasShut = run.kills < KILL_TARGET;
    run.kills = std::min(KILL_TARGET, run.kills + count);
    sendKills(world, guildId);
    if (!wasShut || run.kills < KILL_TARGET) return;
    // The stage is won: its monsters go, and the way on comes.
    std::vector<int> left;
    for (const auto& [id, monster] : run.monsters) left.push_back(id);
    run.monsters.clear();
    p11::sc_11010 list;
    writeMonster(list, PASS_ID, PASS_NPC, PASS_X);
    const auto members = membersOn(world, guildId, FIRST_MAP);
    hideMonsters(members, left);
    for (Player* member : members) member->send(list);
}

bool isStoodOn(World& world, int guildId, int x) {
    return std::ranges::any_of(membersOn(world, guildId, FIRST_MAP),
                               [x](const Player* member) { return std::abs(member->x - x) < CLEAR_OF_PLAYERS; });
}

/// A killed monster comes back to its place a while later, once nobody stands on it: its winner stays where he fought.
void respawn(World& world, int guildId, Monster monster) {
    world.after(RESPAWN_SECONDS, [&world, guildId, monster]() mutable {
        GuildRun& run = runOf(world, guildId);
        if (world.state<GuildRuns>().state != RUNNING || run.kills >= KILL_TARGET) return;
        if (isStoodOn(world, guildId, monster.x)) return respawn(world, guildId, monster);
        monster.id = run.nextId++;
        run.monsters[monster.id] = monster;
        for (Player* member : membersOn(world, guildId, FIRST_MAP)) sendFirstStage(*member);
    });
}

/// While a guild's player is on the first map, the guild's residents kill beside him.
void residentsKill(World& world) {
    auto& dice = world.state<ResidentDice>().random;
    for (auto& [id, guild] : guild::guildsOf(world).byId) {
        if (membersOn(world, id, FIRST_MAP).empty() || runOf(world, id).kills >= KILL_TARGET) continue;
        int kills = 0;
        for (const guild::Member& member : guild.members) {
            if (!world.findPlayer(member.id) && dice.between(1, 2) == 1) ++kills;
        }
        if (kills > 0) addKills(world, id, kills);
    }
}

void announce(World& world, State state) {
    p30::sc_30303 push;
    push.set_act_state(state);
    for (Player& player : world.players()) {
        if (player.isOnline()) player.send(push);
    }
}

void tick(World& world) {
    auto& runs = world.state<GuildRuns>();
    const State due = scheduledState(world);
    if (due != runs.state) {
        if (runs.state == RUNNING) {
            world.after(HOME_AFTER_END, [&world] {
                for (Player& player : world.players()) {
                    if (player.mapId == FIRST_MAP || player.mapId == SECOND_MAP) returnToTown(player);
                }
            });
        }
        runs.state = due;
        announce(world, due);
    }
    if (due == RUNNING) residentsKill(world);
    world.after(TICK_SECONDS, [&world] { tick(world); });
}

int nextOpening(const World& world) {
    const int thisHour = hourStart(world);
    return minuteOfHour(world) < CLOSE_MINUTE ? thisHour : thisHour + 3600;
}

/// Kept closed, the boss has no times: nothing is to come that the client could announce.
p30::sc_30302 times(Player& player, const p30::cs_30302&) {
    World& world = player.world;
    p30::sc_30302 answer;
    answer.set_act_state(world.state<GuildRuns>().state);
    if (world.state<ActivityCalendar>().closed) return answer;
    const int opening = nextOpening(world);
    answer.set_act_open_time(opening);
    answer.set_act_close_time(opening + CLOSE_MINUTE * 60);
    answer.set_act_before_broadcast_time(opening - (60 - SOON_MINUTE) * 60);
    return answer;
}

int refusalToEnter(Player& player) {
    guild::Guild* guild = guild::guildOf(player);
    if (player.world.state<GuildRuns>().state != RUNNING) return NOT_RUNNING;
    if (!guild || guild->level < GUILD_LEVEL || player.level() < PLAYER_LEVEL) return GUILD_TOO_LOW;
    const guild::Member* self = guild->member(player.id);
    return self && self->job == guild::NEW_MEMBER ? NEW_MEMBER : 0;
}

/// From town to the first stage; from the first stage's way on, once it is open, to the second.
void enter(Player& player, const p30::cs_30305&) {
    p30::sc_30305 answer;
    const int refusal = refusalToEnter(player);
    answer.set_result(refusal);
    const bool onward = player.mapId == FIRST_MAP && runOf(player.world, player.guildId).kills >= KILL_TARGET;
    answer.set_cur_stage(onward || player.mapId == SECOND_MAP ? 2 : 1);
    player.send(answer);
    if (refusal || player.mapId == SECOND_MAP || (player.mapId == FIRST_MAP && !onward)) return;
    enterMap(player, onward ? SECOND_MAP : FIRST_MAP, ARRIVAL_X);
    if (onward) return;
    p30::sc_30308 own;
    own.set_self_kill_num(fighterOf(player).kills);
    player.send(own);
    sendKills(player.world, player.guildId);
}

void endFirstStageFight(Player& player, Monster monster, const BattleOutcome& outcome) {
    World& world = player.world;
    GuildRun& run = runOf(world, player.guildId);
    if (!outcome.won) return;
    run.monsters.erase(monster.id);
    hideMonsters(membersOn(world, player.guildId, FIRST_MAP), {monster.id});
    p30::sc_30308 own;
    own.set_self_kill_num(++fighterOf(player).kills);
    player.send(own);
    addKills(world, player.guildId, 1);
    respawn(world, player.guildId, monster);
}

void endBossFight(Player& player, int boss, const BattleOutcome& outcome) {
    if (!outcome.won) return;
    Fighter& fighter = fighterOf(player);
    ++runOf(player.world, player.guildId).bossKills[boss];
    hideMonsters({&player}, {FIRST_BOSS_ID + fighter.bossesBeaten});
    ++fighter.bossesBeaten;
    for (Player* member : membersOn(player.world, player.guildId, SECOND_MAP)) sendBossInfo(*member);
    sendCurrentBoss(player);
}

/// The verdict on the map: a loss keeps the player still for a while.
void tellResult(Player& player, const BattleOutcome& outcome) {
    Fighter& fighter = fighterOf(player);
    fighter.activeTime = outcome.won ? player.world.now() : player.world.now() + REVIVE_SECONDS;
    p30::sc_30310 push;
    push.set_result(outcome.won ? WON : LOST);
    push.set_active_time(fighter.activeTime);
    player.send(push);
}

int refusalToFight(Player& player, int monsterId) {
    if (player.world.state<GuildRuns>().state != RUNNING) return NOT_RUNNING;
    if (isInBattle(player)) return FIGHTING;
    if (fighterOf(player).activeTime > player.world.now()) return REVIVING;
    if (player.mapId == FIRST_MAP)
        return runOf(player.world, player.guildId).monsters.contains(monsterId) ? 0 : MONSTER_GONE;
    if (player.mapId != SECOND_MAP) return MONSTER_GONE;
    return monsterId == FIRST_BOSS_ID + fighterOf(player).bossesBeaten ? 0 : NOT_THIS_BOSS;
}

/// A won fight pays the drop of the monster's row, which the rules' table lists beside it: a stage's monsters as its
/// bosses.
std::vector<Goods> payFor(Player& fighter, int templateId) {
    const auto* row = fighter.world.data.find(&tables::GuildBoss::npc_id, templateId);
    return row ? giveDrop(fighter, row->reward_id) : std::vector<Goods>{};
}

void fight(Player& player, const p30::cs_30307& request) {
    const int refusal = refusalToFight(player, request.monster_id());
    p30::sc_30307 answer;
    answer.set_result(refusal);
    player.send(answer);
    if (refusal) return;
    World& world = player.world;
    Battle battle{.combatId = COMBAT, .afterEnd = tellResult};
    if (player.mapId == FIRST_MAP) {
        const Monster monster = runOf(world, player.guildId).monsters.at(request.monster_id());
        battle.waves = {monstersOfLevel(world, monster.level, 3)};
        battle.onEnd = [monster](Player& fighter, const BattleOutcome& outcome) {
            endFirstStageFight(fighter, monster, outcome);
            return outcome.won ? payFor(fighter, monster.templateId) : std::vector<Goods>{};
        };
    } else {
        const auto index = static_cast<std::size_t>(fighterOf(player).bossesBeaten);
        const int boss = bossTemplates(world).at(index);
        const int buff = std::min(runOf(world, player.guildId).bossKills[boss], MOST_BUFF);
        battle.waves = {monstersOfLevel(world, BOSS_LEVELS[index] - 5 * buff, 3, true)};
        battle.onEnd = [boss](Player& fighter, const BattleOutcome& outcome) {
            endBossFight(fighter, boss, outcome);
            return outcome.won ? payFor(fighter, boss) : std::vector<Goods>{};
        };
    }
    startBattle(player, std::move(battle));
}

void leave(Player& player, const p30::cs_30306&) {
    player.send(p30::sc_30306{});
    if (player.mapId == FIRST_MAP || player.mapId == SECOND_MAP) returnToTown(player);
}

void showMap(Player& player) {
    if (player.world.state<GuildRuns>().state != RUNNING) return;
    if (player.mapId == FIRST_MAP) return sendFirstStage(player);
    if (player.mapId != SECOND_MAP) return;
    sendBossInfo(player);
    sendCurrentBoss(player);
}

}  // namespace

void installGuildBoss(World& world) {
    world.on(times);
    world.on(enter);
    world.on(fight);
    world.on(leave);
    world.hooks.mapShown.add(showMap);
    world.after(0, [&world] { tick(world); });
}

}  // namespace practice
