/*
 * Carries a player's battle from its set-up to its verdict, with the state in one Running per
 * player. In a battle that the client plays, waveResult takes its report of each wave; in one that
 * the server controls, skillChoice plays the rounds in a Skirmish and roundReached closes the
 * wave. Both ways meet in endWave, which sends the next wave or ends the battle. endBattle clears
 * the state and only then calls back into the feature that began the battle.
 */
#include "practice_server/rules/battles.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "practice_server/core/world.h"
#include "practice_server/rules/battle_codes.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/skirmish.h"
#include "tables/t_combat_table.h"

namespace practice {
namespace {

using namespace BattleCodes;

constexpr int WON = 1;
constexpr int LOST = 2;
// Rounds are numbered through the whole battle and not anew for each wave, so its waves share
// these 30.
constexpr int LAST_ROUND = 30;
constexpr int PARA_ENCOURAGE = 1;
/// After which round each number of stars begins.
constexpr std::pair<int, int> STAR_STEPS[] = {{12, 1}, {8, 2}, {0, 3}};

// The battle as it was given, and how far it has come. Unit ids are dealt from lastUnitId across
// both camps and all waves, so that a log can name a unit by id alone.
struct Running {
    Battle battle;
    size_t wave = 0;
    int lastUnitId = 0;
    int leaderId = 0;
    std::set<int> enemyIds{};
    std::optional<Skirmish> skirmish{};  ///< only while the server controls the battle
    int lastRound = 0;
    int stars = 0;
    int64_t damage = 0;
    bool awaitsExtra = false;

    // The number the client sees: with firstWave 3, the wave at index 0 is number 3.
    int waveNumber() const { return battle.firstWave + static_cast<int>(wave); }
    bool isLastWave() const { return wave + 1 == battle.waves.size(); }
};

// Empty when no battle runs. The reference is to the stored state itself, so what it holds is gone
// once endBattle or leave has run.
std::optional<Running>& runningOf(Player& player) {
    return player.state<std::optional<Running>>();
}

// Must run before a team is sent or handed to a Skirmish, since both use the ids given here.
void enlist(Running& running, Team& team, int camp) {
    for (auto& unit : team) {
        unit.set_id(++running.lastUnitId);
        unit.set_camp(camp);
        if (camp == Skirmish::ENEMY_CAMP) running.enemyIds.insert(unit.id());
    }
}

bool isServerControlled(World& world, int combatId) {
    const int type = world.data.get(&tables::Combat::id, combatId).type;
    return type == SCENE_TYPE_TEAM || type == SCENE_TYPE_DARK || type == SCENE_TYPE_TREASURE || type == SCENE_TYPE_PVP;
}

void fillTeams(Player& player, Running& running) {
    Battle& battle = running.battle;
    // The own team comes first, because the size of a made-up wave is taken from it. Waves given
    // by the caller win over those of the table, and monsters of the player's level stand in when
    // neither has any.
    if (battle.own.empty()) battle.own = teamOf(player);
    if (battle.waves.empty()) battle.waves = wavesOf(player.world, battle.combatId);
    if (battle.waves.empty()) {
        battle.waves = {monstersOfLevel(player.world, player.level(), static_cast<int>(battle.own.size()))};
    }
    enlist(running, battle.own, Skirmish::OWN_CAMP);
    for (Team& wave : battle.waves) {
        if (isServerControlled(player.world, battle.combatId)) toServersGrid(wave);
        enlist(running, wave, Skirmish::ENEMY_CAMP);
    }

    for (auto& unit : battle.own) {
        unit.mutable_attr()->set_damage_inc(unit.attr().damage_inc() + battle.encouragedPercent);
        const bool isSelf = Id64::from(unit.proto_id()) == player.id;
        // The first player's unit leads until the player's own is met, which takes over; a later
        // stranger does not displace it.
        if (unit.type() == UNIT_TYPE_PLAYER && (isSelf || running.leaderId == 0)) running.leaderId = unit.id();
    }
}

void countDamage(Running& running, const p13::LogRound& round) {
    for (const auto& action : round.action_list()) {
        for (const auto& detail : action.detail_list()) {
            const bool hitsEnemy = detail.action() == LOG_ACTION_BEATTACK && running.enemyIds.contains(detail.id());
            // Losses are logged as negative numbers, so a detail of -250 raises the damage by 250.
            if (hitsEnemy) running.damage -= detail.para1();
        }
    }
}

// Plays the whole battle ahead and puts its rounds into the set-up. The Skirmish is local, so the
// battle still counts as one that the client reports on.
void recordReplay(World& world, Running& running, p13::sc_13001& setUp) {
    Skirmish skirmish(world, running.battle.own, running.leaderId);
    for (const Team& wave : running.battle.waves) {
        skirmish.bringWave(wave);
        while (!skirmish.isDecided() && running.lastRound < LAST_ROUND) {
            countDamage(running, *setUp.add_round_info() = skirmish.playRound(++running.lastRound));
        }
    }
}

template <class Message>
void writeWave(const Running& running, Message& message) {
    message.set_wave(running.waveNumber());
    for (const auto& unit : running.battle.waves[running.wave]) *message.add_unit_list() = unit;
    // The gift is announced with the last wave, and not in a battle that the server controls.
    // startBattle therefore has to create the skirmish before it calls setUpOf.
    if (running.isLastWave() && !running.skirmish) writeAwards(running.battle.bossGift, *message.mutable_win_item());
}

p13::sc_13001 setUpOf(const Running& running) {
    const Battle& battle = running.battle;
    p13::sc_13001 setUp;
    setUp.set_id(battle.combatId);
    // Counts the waves before the first as well: firstWave 3 with two waves gives 4.
    setUp.set_wave_cnt(battle.firstWave - 1 + static_cast<int>(battle.waves.size()));
    for (const auto& unit : battle.own) *setUp.add_unit_list() = unit;
    writeWave(running, setUp);
    for (const auto& [round, stars] : STAR_STEPS) {
        auto& step = *setUp.add_star_eval();
        step.set_round(round);
        step.set_star(stars);
    }
    if (battle.encouragedTimes > 0) {
        auto& para = *setUp.add_para();
        para.set_key(PARA_ENCOURAGE);
        para.set_para1(battle.encouragedTimes);
        para.set_para2(battle.encouragedPercent);
    }
    return setUp;
}

// Fled counts as lost in the outcome, but no verdict is sent for it.
enum class Ending { Won, Lost, Fled };

void endBattle(Player& player, Ending ending) {
    // Taken out first, so that the callbacks find no battle running and may start the next one. A
    // battle must be running when this is called.
    const Running running = *std::exchange(runningOf(player), std::nullopt);
    const Battle& battle = running.battle;
    const bool won = ending == Ending::Won;
    const BattleOutcome outcome{battle.combatId, won, won ? running.stars : 0,
                                static_cast<int>(std::clamp<int64_t>(running.damage, 0, INT_MAX))};

    p13::sc_13003 verdict;
    verdict.set_result(won ? WON : LOST);
    verdict.set_star(outcome.stars);
    verdict.set_damage(outcome.damage);
    // onEnd runs before the verdict is sent, because the awards it answers travel in it; afterEnd
    // is for what must follow the verdict.
    if (battle.onEnd) writeAwards(battle.onEnd(player, outcome), *verdict.mutable_items());
    player.world.hooks.battleEnded(player, outcome);
    if (ending != Ending::Fled) player.send(verdict);
    if (battle.afterEnd) battle.afterEnd(player, outcome);
}

/// Leaves out the waves that the battle skips after this one, each counted as won.
void skipWaves(Player& player, Running& running, int rounds) {
    const Battle& battle = running.battle;
    const int skipped = battle.wavesSkipped ? battle.wavesSkipped(player, running.waveNumber(), rounds) : 0;
    // The last wave is not skipped. With five waves, at index 0 and 9 to skip, the index stops at
    // 3 and endWave moves it on to 4.
    for (int each = 0; each < skipped && running.wave + 2 < battle.waves.size(); ++each) {
        ++running.wave;
        if (battle.onWaveWon) battle.onWaveWon(player, running.waveNumber());
    }
}

void endWave(Player& player, bool won, int rounds = 0) {
    Running& running = *runningOf(player);
    if (!won) return endBattle(player, Ending::Lost);
    if (running.battle.onWaveWon) running.battle.onWaveWon(player, running.waveNumber());
    if (running.isLastWave()) {
        // When the extra was sent, the battle stays open until extraEnded; otherwise it is won at
        // once.
        running.awaitsExtra = running.battle.extra && running.battle.extra(player);
        if (!running.awaitsExtra) endBattle(player, Ending::Won);
        return;
    }
    skipWaves(player, running, rounds);
    ++running.wave;
    // The skirmish goes on with the same fighters and gets the new enemies before the client is
    // told of them.
    if (running.skirmish) running.skirmish->bringWave(running.battle.waves[running.wave]);
    p13::sc_13004 next;
    writeWave(running, next);
    player.send(next);
}

// The steps stand from the latest round down, so the first match holds: 13 gives 1 star, 12 and 9
// give 2, and 8 gives 3.
int starsAfter(int round) {
    for (const auto& [after, stars] : STAR_STEPS) {
        if (round > after) return stars;
    }
    return 3;
}

}  // namespace

void startBattle(Player& player, Battle battle) {
    Running running{std::move(battle)};
    fillTeams(player, running);
    if (isServerControlled(player.world, running.battle.combatId)) {
        running.skirmish.emplace(player.world, running.battle.own, running.leaderId);
        running.skirmish->bringWave(running.battle.waves.front());
    }
    p13::sc_13001 setUp = setUpOf(running);
    if (running.battle.isReplay && !running.skirmish) recordReplay(player.world, running, setUp);
    // Replaces a battle that was still running, without its callbacks. Stored before the set-up is
    // sent.
    runningOf(player) = std::move(running);
    player.send(setUp);
}

bool isInBattle(Player& player) {
    return runningOf(player).has_value();
}

void sendBossWave(Player& player, Team boss, const std::vector<Goods>& gift) {
    // Throws when no battle is running.
    Running& running = runningOf(player).value();
    // Gives the boss ids among the enemies, so that hits on it count as damage. The boss is not
    // added to the battle's waves, and the wave index stays where it is.
    enlist(running, boss, Skirmish::ENEMY_CAMP);
    p13::sc_13010 wave;
    wave.set_wave(running.waveNumber() + 1);
    for (const auto& unit : boss) *wave.add_unit_list() = unit;
    writeAwards(gift, *wave.mutable_win_item());
    player.send(wave);
}

void battle_reports::waveResult(Player& player, const p13::cs_13002& report) {
    auto& running = runningOf(player);
    if (!running) {
        // A replay that is being watched again.
        p13::sc_13003 verdict;
        verdict.set_result(report.result());
        verdict.set_star(report.star());
        return player.send(verdict);
    }
    // Reports of a wave are ignored where the server itself decides, and while the battle waits
    // for its extra.
    if (running->skirmish || running->awaitsExtra) return;
    for (const auto& round : report.round_info()) countDamage(*running, round);
    // The client's stars are held to 1 to 3; on a loss endBattle writes 0 instead.
    running->stars = std::clamp(report.star(), 1, 3);
    endWave(player, report.result() == WON, report.round_info_size());
}

void battle_reports::skillChoice(Player& player, const p13::cs_13008& report) {
    auto& running = runningOf(player);
    const int round = report.detail().round();
    if (!running || !running->skirmish || running->skirmish->isDecided()) return;
    // A round is played once: a repeated or earlier number is dropped, as is one past 30.
    if (round <= running->lastRound || round > LAST_ROUND) return;

    running->lastRound = round;
    const p13::LogRound log = running->skirmish->playRound(round, report.detail());
    countDamage(*running, log);
    p13::sc_13006 answer;
    answer.set_round(round);
    *answer.mutable_action_list() = log.action_list();
    player.send(answer);
}

void battle_reports::roundReached(Player& player, const p13::cs_13009& report) {
    auto& running = runningOf(player);
    if (!running || !running->skirmish || running->awaitsExtra || report.round() <= running->lastRound) return;
    // An undecided wave goes on until the client reports a round past 30. The enemies are not down
    // then, so endWave counts it as lost.
    if (!running->skirmish->isDecided() && report.round() <= LAST_ROUND) return;
    running->stars = starsAfter(running->lastRound);
    endWave(player, running->skirmish->isDown(Skirmish::ENEMY_CAMP));
}

// Ignored unless the battle was waiting, so a stray message cannot win one.
void battle_reports::extraEnded(Player& player, const p13::cs_13011&) {
    if (runningOf(player) && runningOf(player)->awaitsExtra) endBattle(player, Ending::Won);
}

void battle_reports::escape(Player& player, const p13::cs_13013&) {
    const auto& running = runningOf(player);
    if (!running) return;
    if (running->skirmish) {
        // In a battle that the server controls, the flight is shown as an action of the leader in
        // the round after the last one played. It is sent before endBattle, which clears the state
        // it is written from.
        p13::sc_13006 flight;
        flight.set_round(running->lastRound + 1);
        auto& detail = *flight.add_action_list()->add_detail_list();
        detail.set_action(LOG_ACTION_USESKILL);
        detail.set_id(running->leaderId);
        detail.set_para1(0);
        player.send(flight);
    }
    endBattle(player, Ending::Fled);
}

// Drops the battle without a verdict or callbacks, unlike escape.
void battle_reports::leave(Player& player) {
    runningOf(player).reset();
}

}  // namespace practice
