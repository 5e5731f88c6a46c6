// The world boss: prepared every evening from 18:58, open from 19:00 to 19:25 or until it falls, fought on its own map
// by the players and by the residents of its level, each as a player of his power would.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/activity_clock.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/maps.h"
#include "practice_server/rules/roles.h"
#include "protocol/p11.pb.h"
#include "protocol/p22.pb.h"
#include "tables/t_world_boss_award_table.h"
#include "tables/t_world_boss_table.h"

namespace practice {
namespace {

enum State { CLOSED = 0, OPEN = 1, PREPARING = 2 };
enum PlayerState { ALIVE = 1, DEAD = 2 };
enum Refusal { NOT_OPEN = 3, REVIVING = 4, NO_INSPIRE_LEFT = 6, NOT_ON_MAP = 7, FIGHTING = 8 };

constexpr int BOSS_ID = 1;
constexpr int BOSS_COMBAT = 1;
constexpr int BOSS_MONSTER = 19;  // the monster template with the boss's model
constexpr int MONSTER_ID = 1;
constexpr int BOSS_X = 700;
/// Beyond the ranking panel that the map's screen slides in over its left end.
constexpr int ARRIVAL_X = 420;
constexpr int MIN_LEVEL = 50;
// Minutes of the evening.
constexpr int PREPARE_MINUTE = 58;
constexpr int OPEN_MINUTE = 60;
constexpr int CLOSE_MINUTE = 85;
constexpr int HOME_AFTER_END = 60;
constexpr int REVIVE_SECONDS = 30;
constexpr int REVIVE_PRICE = 10;
constexpr int TICK_SECONDS = 5;
constexpr int TICKS_OPEN = (CLOSE_MINUTE - OPEN_MINUTE) * 60 / TICK_SECONDS;
constexpr int GOLD_PER_DAMAGE = 10;  // a fight pays one gold per this much damage
/// A resident fights as a player would: once in about this long, a fight and a revival, dealing this share of his
/// power, as a player's battle against the boss deals (demo's 33040 deals about 21000).
constexpr int SECONDS_A_FIGHT = 45;
constexpr int DAMAGE_PERCENT_OF_POWER = 65;
/// How long a resident's fight lasts; its blow lands at its end, and the revival's wait follows.
constexpr int FIGHT_SECONDS_LEAST = 8;
constexpr int FIGHT_SECONDS_MOST = 18;
constexpr int CHEST_AWARD = 6;
/// How often the ranking panel asks for the list while shown, and a second for the clock's granularity.
constexpr int PANEL_ASKS_WITHIN = 15 + 1;

struct Fight {
    State state = CLOSED;
    int openedAt = 0;  ///< when this evening's activity opens
    int hp = 0;
    int maxHp = 0;
    int killedAt = 0;
    std::string killer{};
    int killerDamage = 0;
    std::map<std::string, int> damage{};           ///< by player name
    std::map<std::string, int> residentsBlowAt{};  ///< when each resident's fight ends, by name
    p22::sc_22008 lastReport{};
};

/// When the player last asked for the ranking: the map's panel asks every 15 seconds while it shows the list.
struct RankingAsked {
    std::optional<int> at;
};

/// The residents' own dice, so that their blows change no other feature's luck.
struct ResidentDice {
    pf::Random random{20260101};
};

/// A player's part in this evening's activity; `evening` tells a new activity from the last.
struct Challenger {
    int evening = -1;
    PlayerState state = ALIVE;
    int cdTime = 0;
    std::array<int, 3> inspires{};  ///< copper, silver, gold
    int buff = 0;
};

const tables::WorldBoss& bossRow(World& world) {
    return world.data.get(&tables::WorldBoss::id, BOSS_ID);
}

State scheduledState(World& world) {
    if (world.state<ActivityCalendar>().closed) return CLOSED;
    const int minute = minuteOfEvening(world);
    if (minute >= OPEN_MINUTE && minute < CLOSE_MINUTE) return world.state<Fight>().killedAt ? CLOSED : OPEN;
    return minute >= PREPARE_MINUTE && minute < OPEN_MINUTE ? PREPARING : CLOSED;
}

/// The evening whose boss a player's part serves: this evening's until its boss has fallen or its window has closed,
/// then the next one's, so that an inspire bought in between counts for the coming boss.
int servedEvening(World& world) {
    const auto& fight = world.state<Fight>();
    const int opening = eveningStart(world) + OPEN_MINUTE * 60;
    const bool over = minuteOfEvening(world) >= CLOSE_MINUTE || (fight.killedAt && fight.openedAt == opening);
    return eveningStart(world) + (over ? World::SECONDS_A_DAY : 0);
}

Challenger& challengerOf(Player& player) {
    auto& challenger = player.state<Challenger>();
    const int evening = servedEvening(player.world);
    if (challenger.evening != evening) challenger = {.evening = evening};
    return challenger;
}

std::vector<Player*> onBossMap(World& world) {
    std::vector<Player*> found;
    for (Player& player : world.players()) {
        if (player.isOnline() && player.mapId == bossRow(world).map) found.push_back(&player);
    }
    return found;
}

p22::sc_22009 ranking(World& world) {
    std::vector<std::pair<std::string, int>> entries(world.state<Fight>().damage.begin(),
                                                     world.state<Fight>().damage.end());
    std::ranges::stable_sort(entries, std::greater<>(), &std::pair<std::string, int>::second);
    p22::sc_22009 answer;
    answer.set_boss_id(BOSS_ID);
    for (const auto& [name, damage] : entries) {
        auto* entry = answer.add_rank_award();
        entry->set_name(name);
        entry->set_damage(damage);
    }
    return answer;
}

int rankOf(World& world, const std::string& name) {
    const auto list = ranking(world);
    for (int i = 0; i < list.rank_award_size(); ++i) {
        if (list.rank_award(i).name() == name) return i + 1;
    }
    return 0;
}

void sendHp(World& world, int damage) {
    p22::sc_22011 push;
    push.set_boss_id(BOSS_ID);
    push.set_hp(world.state<Fight>().hp);
    push.set_damage(damage);
    for (Player* player : onBossMap(world)) player->send(push);
}

void sendPlayerState(Player& player) {
    const auto& challenger = challengerOf(player);
    p22::sc_22002 push;
    push.set_boss_id(BOSS_ID);
    push.set_state(challenger.state);
    push.set_cd_time(challenger.cdTime);
    player.send(push);
}

void sendRank(Player& player) {
    p22::sc_22003 push;
    push.set_boss_id(BOSS_ID);
    push.set_rank(rankOf(player.world, player.name));
    const auto& damage = player.world.state<Fight>().damage;
    push.set_damage(damage.contains(player.name) ? damage.at(player.name) : 0);
    player.send(push);
}

/// Whether the player's panel shows the list now: it asked for it within the panel's interval.
bool watchesTheList(Player& player) {
    const auto& asked = player.state<RankingAsked>().at;
    return asked && player.world.now() - *asked <= PANEL_ASKS_WITHIN;
}

/// The rows, and with them the player's own place above them on the panel, both of one moment: a place sent at
/// another blow would disagree with the rows until the panel's next ask.
p22::sc_22009 askedRanking(Player& player) {
    player.state<RankingAsked>().at = player.world.now();
    sendRank(player);
    return ranking(player.world);
}

void sendBuff(Player& player) {
    p22::sc_22007 push;
    push.set_boss_id(BOSS_ID);
    push.set_buff_value(challengerOf(player).buff);
    player.send(push);
}

void sendBoss(Player& player) {
    p11::sc_11010 monsters;
    auto* boss = monsters.add_monster_list();
    boss->set_monster_id(MONSTER_ID);
    boss->set_template_id(BOSS_MONSTER);
    boss->set_pos_x(BOSS_X);
    player.send(monsters);
}

void writeLastReport(World& world) {
    auto& fight = world.state<Fight>();
    p22::sc_22008 report;
    report.set_boss_id(BOSS_ID);
    report.set_cost_time(fight.killedAt ? fight.killedAt - fight.openedAt : 0);
    report.mutable_kill_award()->set_name(fight.killer);
    report.mutable_kill_award()->set_damage(fight.killerDamage);
    int all = 0;
    const auto ranked = ranking(world);
    for (const auto& entry : ranked.rank_award()) {
        *report.add_rank_award() = entry;
        all += entry.damage();
    }
    for (int i = 0; i < report.rank_award_size() && i < 10; i += 3) report.add_luck_award(report.rank_award(i).name());
    report.set_all_damage(all);
    fight.lastReport = report;
}

void hit(World& world, const std::string& name, int damage) {
    auto& fight = world.state<Fight>();
    if (fight.state != OPEN || damage <= 0) return;
    damage = std::min(damage, fight.hp);
    fight.damage[name] += damage;
    fight.hp -= damage;
    if (fight.hp == 0 && !fight.killedAt) {
        fight.killedAt = world.now();
        fight.killer = name;
        fight.killerDamage = fight.damage[name];
    }
    sendHp(world, damage);
}

/// The residents who may enter the boss's map, as a player may from its level.
std::vector<Player*> fightingResidents(World& world) {
    std::vector<Player*> fighting;
    for (Player* resident : residents(world)) {
        if (resident->level() >= MIN_LEVEL) fighting.push_back(resident);
    }
    return fighting;
}

int fightDamage(World& world, Player& resident) {
    const int power = teamPower(resident) * DAMAGE_PERCENT_OF_POWER / 100;
    return power * world.state<ResidentDice>().random.between(85, 115) / 100;
}

/// Each resident strikes at the end of a fight and fights again once revived, as a player does; they come in one by
/// one after the opening, and are about, as the friend lists say, while they fight.
void residentsHit(World& world) {
    auto& dice = world.state<ResidentDice>().random;
    auto& blowAt = world.state<Fight>().residentsBlowAt;
    for (Player* resident : fightingResidents(world)) {
        const auto [due, arriving] = blowAt.try_emplace(resident->name, 0);
        if (arriving) {
            due->second = world.now() + dice.between(FIGHT_SECONDS_LEAST, SECONDS_A_FIGHT);
        } else if (world.now() >= due->second) {
            hit(world, resident->name, fightDamage(world, *resident));
            noteAbout(*resident, world.now());
            due->second = world.now() + REVIVE_SECONDS + dice.between(FIGHT_SECONDS_LEAST, FIGHT_SECONDS_MOST);
        }
    }
}

/// The server had a boss before the players came: the residents fought it all its time, and it stood.
void seedLastReport(World& world) {
    auto& fight = world.state<Fight>();
    for (Player* resident : fightingResidents(world)) {
        for (int fought = 0; fought < TICKS_OPEN * TICK_SECONDS / SECONDS_A_FIGHT; ++fought)
            fight.damage[resident->name] += fightDamage(world, *resident);
    }
    fight.openedAt = world.now() - World::SECONDS_A_DAY;
    writeLastReport(world);
    // That kill was last evening's: this evening's boss stands untouched, and opens on time even when the server starts
    // within its window.
    auto report = std::move(fight.lastReport);
    fight = {.lastReport = std::move(report)};
}

void changeState(World& world, State state);

void tick(World& world) {
    auto& fight = world.state<Fight>();
    if (!fight.lastReport.has_boss_id()) seedLastReport(world);
    if (fight.state == OPEN) residentsHit(world);
    const State due = scheduledState(world);
    if (due != fight.state) changeState(world, due);
    world.after(TICK_SECONDS, [&world] { tick(world); });
}

void announce(World& world) {
    p22::sc_22012 push;
    push.set_boss_id(BOSS_ID);
    push.set_state(world.state<Fight>().state);
    for (Player& player : world.players()) {
        if (player.isOnline()) player.send(push);
    }
}

void changeState(World& world, State state) {
    auto& fight = world.state<Fight>();
    if (state == PREPARING || (state == OPEN && fight.openedAt != eveningStart(world) + OPEN_MINUTE * 60)) {
        const auto report = fight.lastReport;
        fight = {.openedAt = eveningStart(world) + OPEN_MINUTE * 60,
                 .hp = bossRow(world).max_hp,
                 .maxHp = bossRow(world).max_hp,
                 .lastReport = report};
    }
    if (state == CLOSED && fight.state == OPEN) {
        writeLastReport(world);
        world.after(HOME_AFTER_END, [&world] {
            for (Player* player : onBossMap(world)) returnToTown(*player);
        });
    }
    fight.state = state;
    announce(world);
}

int nextOpening(World& world) {
    const int thisEvening = eveningStart(world) + OPEN_MINUTE * 60;
    return minuteOfEvening(world) < CLOSE_MINUTE ? thisEvening : thisEvening + World::SECONDS_A_DAY;
}

p22::sc_22000 bossState(Player& player, const p22::cs_22000&) {
    auto& fight = player.world.state<Fight>();
    const auto& challenger = challengerOf(player);
    p22::sc_22000 answer;
    answer.set_boss_id(BOSS_ID);
    answer.set_state(fight.state);
    answer.set_start_time(nextOpening(player.world));
    answer.set_maxhp(fight.maxHp ? fight.maxHp : bossRow(player.world).max_hp);
    answer.set_hp(fight.maxHp ? fight.hp : bossRow(player.world).max_hp);
    answer.set_level(bossRow(player.world).level);
    answer.set_buff_value(challenger.buff);
    answer.mutable_encourage()->set_copper(challenger.inspires[0]);
    answer.mutable_encourage()->set_silver(challenger.inspires[1]);
    answer.mutable_encourage()->set_gold(challenger.inspires[2]);
    return answer;
}

void enter(Player& player, const p22::cs_22001&) {
    const bool refused = player.world.state<Fight>().state != OPEN || player.level() < MIN_LEVEL;
    player.send(withResult<p22::sc_22001>(refused ? 1 : 0));
    if (refused) return;
    enterMap(player, bossRow(player.world).map, ARRIVAL_X);
    sendPlayerState(player);
    sendRank(player);
    sendBuff(player);
    sendHp(player.world, 0);
}

void endFight(Player& player, const BattleOutcome& outcome) {
    hit(player.world, player.name, outcome.damage);
    sendRank(player);
    // His own place and damage change with his fight: the rows he watches change with them, not at the next ask.
    if (watchesTheList(player)) player.send(ranking(player.world));
    auto& challenger = challengerOf(player);
    challenger.state = DEAD;
    challenger.cdTime = player.world.now() + REVIVE_SECONDS;
    sendPlayerState(player);
    player.world.after(REVIVE_SECONDS, [&player, evening = challenger.evening] {
        auto& later = challengerOf(player);
        if (later.evening != evening || later.state != DEAD) return;
        later.state = ALIVE;
        if (player.isOnline()) sendPlayerState(player);
    });
}

/// Sends the answer of that code, with the boss's id.
template <class Answer>
void reply(Player& player, int code) {
    auto answer = withRet<Answer>(code);
    answer.set_boss_id(BOSS_ID);
    player.send(answer);
}

int refusalToFight(Player& player) {
    if (player.world.state<Fight>().state != OPEN) return NOT_OPEN;
    if (challengerOf(player).state == DEAD) return REVIVING;
    if (player.mapId != bossRow(player.world).map) return NOT_ON_MAP;
    return isInBattle(player) ? FIGHTING : 0;
}

void attack(Player& player, const p22::cs_22004&) {
    const int refusal = refusalToFight(player);
    reply<p22::sc_22004>(player, refusal);
    if (refusal) return;
    const auto& challenger = challengerOf(player);
    startBattle(player, {.combatId = BOSS_COMBAT,
                         .encouragedTimes = challenger.inspires[0] + challenger.inspires[1] + challenger.inspires[2],
                         .encouragedPercent = challenger.buff,
                         .onEnd =
                             [](Player& fighter, const BattleOutcome& outcome) {
                                 const std::vector<Goods> pay{{GOLD, std::max(1, outcome.damage / GOLD_PER_DAMAGE)}};
                                 give(fighter, pay);
                                 return pay;
                             },
                         .afterEnd = endFight});
}

void revive(Player& player, const p22::cs_22005&) {
    auto& challenger = challengerOf(player);
    if (challenger.state != DEAD || !take(player, BOUND_CRYSTAL, REVIVE_PRICE)) return reply<p22::sc_22005>(player, 1);
    challenger.state = ALIVE;
    reply<p22::sc_22005>(player, 0);
    sendPlayerState(player);
}

std::vector<Goods> rollChest(World& world, int kind) {
    std::vector<Goods> goods;
    for (const auto* row : world.data.where(&tables::WorldBossAward::award_type, CHEST_AWARD)) {
        if (row->para != std::to_string(kind) || !row->award_item) continue;
        for (const auto& range : *row->award_item) {
            const int count = world.random.between(range.least, range.most);
            if (count > 0) goods.push_back({range.item_id, count});
        }
        break;
    }
    return goods;
}

void inspire(Player& player, const p22::cs_22006& request) {
    auto& challenger = challengerOf(player);
    const auto& row = bossRow(player.world);
    const int used = challenger.inspires[0] + challenger.inspires[1] + challenger.inspires[2];
    if (used >= row.max_encourage_times) return reply<p22::sc_22006>(player, NO_INSPIRE_LEFT);
    const auto kind = std::ranges::find(row.encourage_info, request.type(), &tables::Inspire::kind);
    if (kind == row.encourage_info.end() || kind->kind < 1 || kind->kind > 3) return reply<p22::sc_22006>(player, 1);
    const int cost = kind->unit_price * (challenger.inspires.at(static_cast<size_t>(kind->kind - 1)) + 1);
    if (!take(player, kind->currency == 1 ? GOLD : BOUND_CRYSTAL, cost)) return reply<p22::sc_22006>(player, 2);
    p22::sc_22006 answer;
    answer.set_boss_id(BOSS_ID);
    ++challenger.inspires.at(static_cast<size_t>(kind->kind - 1));
    challenger.buff += kind->bonus;
    const auto chest = rollChest(player.world, kind->kind);
    give(player, chest);
    answer.set_buff_add_value(kind->bonus);
    for (const Goods& each : chest) {
        auto* award = answer.add_awards();
        award->set_itemid(each.templateId);
        award->set_count(static_cast<int>(each.count));
    }
    answer.mutable_encourage()->set_copper(challenger.inspires[0]);
    answer.mutable_encourage()->set_silver(challenger.inspires[1]);
    answer.mutable_encourage()->set_gold(challenger.inspires[2]);
    player.send(answer);
    sendBuff(player);
}

}  // namespace

void keepActivitiesClosed(World& world) {
    world.state<ActivityCalendar>().closed = true;
}

void installWorldBoss(World& world) {
    world.on(bossState);
    world.on(enter);
    world.on(attack);
    world.on(revive);
    world.on(inspire);
    world.on<p22::cs_22008>(
        [](Player& player, const p22::cs_22008&) { return player.world.state<Fight>().lastReport; });
    world.on<p22::cs_22009>([](Player& player, const p22::cs_22009&) { return askedRanking(player); });
    world.on<p22::cs_22010>([](Player& player, const p22::cs_22010&) {
        if (player.mapId == bossRow(player.world).map) returnToTown(player);
    });
    world.hooks.mapShown.add([](Player& player) {
        if (player.mapId == bossRow(player.world).map && player.world.state<Fight>().state == OPEN) sendBoss(player);
    });
    world.after(0, [&world] { tick(world); });
}

}  // namespace practice
