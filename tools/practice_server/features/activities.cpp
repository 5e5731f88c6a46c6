// The daily activities: the treasure bay's modes and the race trials of each weekday, with today's tries.
#include <algorithm>
#include <map>
#include <vector>

#include "practice_server/core/world.h"
#include "practice_server/rules/battles.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/teams.h"
#include "protocol/p30.pb.h"
#include "tables/t_activity_race_trial_table.h"
#include "tables/t_activity_treasure_table.h"
#include "tables/t_race_trial_table.h"
#include "tables/t_treasure_template_table.h"

namespace practice {
namespace {

constexpr int GOBLINS = 1;
constexpr int PIRATES = 2;
constexpr int SUNDAY = 7;
constexpr int WEEKDAY_OF_DAY_ZERO = 4;  // 1 January 1970 was a Thursday

/// 1 Monday to 7 Sunday.
int weekdayOf(const World& world) {
    // Day 0 gives (0 + 3) % 7 + 1 = 4, a Thursday, and day 3 gives 6 % 7 + 1 = 7, a Sunday.
    return (world.dayNumber() + WEEKDAY_OF_DAY_ZERO - 1) % 7 + 1;
}

// Unlike `operator[]`, this adds no entry for a missing key and works on a const map.
int valueOr(const std::map<int, int>& values, int key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

/// What a player has spent of today's activities.
struct ActivityDay {
    std::map<int, int> treasureTriesUsed;  ///< by mode
    std::map<int, int> raceWins;           ///< by race
    std::map<int, int> raceWaitEnds;       ///< by race: when the next try may start
};

/// The goblins run on Monday, Wednesday, Friday and Sunday, the pirates on the other days and on Sunday.
std::vector<int> treasureModesOn(int weekday) {
    // Sunday is 7 and so odd: without this line it would count as a goblin day only.
    if (weekday == SUNDAY) return {GOBLINS, PIRATES};
    return {weekday % 2 == 1 ? GOBLINS : PIRATES};
}

int treasureTriesLeft(Player& player, int mode) {
    const auto* row = player.world.data.find(&tables::ActivityTreasure::type, mode);
    // A mode without a table row has no tries, and the result does not drop below 0 if more were
    // used than the row allows.
    return std::max(0, (row ? row->act_all_times : 0) - valueOr(player.today<ActivityDay>().treasureTriesUsed, mode));
}

std::vector<const tables::ActivityRaceTrial*> racesOn(World& world, int weekday) {
    std::vector<const tables::ActivityRaceTrial*> races;
    for (const auto* trial : world.data.all<tables::ActivityRaceTrial>()) {
        if (std::ranges::count(trial->open_time, weekday) > 0) races.push_back(trial);
    }
    return races;
}

p30::sc_30005 treasureTries(Player& player, const p30::cs_30005&) {
    p30::sc_30005 answer;
    for (const int mode : treasureModesOn(weekdayOf(player.world))) {
        auto* entry = answer.add_act_list();
        entry->set_open_act_id(static_cast<unsigned>(mode));
        entry->set_remain_time(treasureTriesLeft(player, mode));
    }
    return answer;
}

p30::sc_30400 raceTrials(Player& player, const p30::cs_30400&) {
    p30::sc_30400 answer;
    const auto& day = player.today<ActivityDay>();
    for (const auto* trial : racesOn(player.world, weekdayOf(player.world))) {
        auto* entry = answer.add_act_list();
        entry->set_open_act_type(trial->type);
        entry->set_remain_time(std::max(0, trial->daily_times - valueOr(day.raceWins, trial->type)));
        // A moment on the world's clock, not a length of time. It is 0 before the first win of the
        // day and may lie in the past.
        entry->set_join_act_time(valueOr(day.raceWaitEnds, trial->type));
    }
    return answer;
}

constexpr int TREASURE_COMBAT = 8;
constexpr int TREASURE_WAVES = 3;
// The difficulties of both modes share one table: ids 1 to 10 are the goblins', 11 to 20 the
// pirates'.
constexpr int PIRATE_FIRST_ID = 11;
constexpr int RACE_WAIT_AFTER_WIN = 5 * 60;
constexpr int RACE_COMBAT = 7;
// The two requests number their refusals differently, so the codes must not be mixed. In both, 0
// lets the fight begin.
enum TreasureRefusal { TOO_LOW = 1, NO_TRIES = 2, NOT_TODAY = 5 };
enum RaceRefusal { RACE_NOT_TODAY = 1, RACE_TOO_LOW = 2, RACE_NO_TRIES = 3, RACE_WAITING = 4 };

bool isToday(const std::vector<int>& listed, int value) {
    return std::ranges::count(listed, value) > 0;
}

/// The fewer stars a win has, the more rounds it took, and the poorer its drop.
int treasureDrop(const tables::TreasureTemplate& difficulty, int stars) {
    if (difficulty.client_reward.empty()) return 0;
    const size_t last = difficulty.client_reward.size() - 1;
    // Of five rewards, three stars take the last, two stars the middle one (4 / 2 = 2) and fewer
    // the first. With a single reward all of them get the same.
    const size_t place = stars >= 3 ? last : stars == 2 ? last / 2 : 0;
    return difficulty.client_reward[place].drop_id;
}

void fightTreasure(Player& player, const p30::cs_30006& request) {
    const int mode = request.id();
    const int first = mode == PIRATES ? PIRATE_FIRST_ID : 1;
    const auto* difficulty = player.world.data.find(&tables::TreasureTemplate::id, request.hard());
    // Keeps a request from pairing one mode with a difficulty of the other, which would spend the
    // tries of the wrong mode.
    const bool ownMode = difficulty && difficulty->id >= first && difficulty->id < first + PIRATE_FIRST_ID - 1;
    int refusal = 0;
    // This check has to stay first: an unknown difficulty is refused here, so the next branch can
    // read its level without a null check.
    if (!isToday(treasureModesOn(weekdayOf(player.world)), mode) || !ownMode)
        refusal = NOT_TODAY;
    else if (player.level() < difficulty->open_lvl)
        refusal = TOO_LOW;
    else if (treasureTriesLeft(player, mode) <= 0)
        refusal = NO_TRIES;
    auto answer = withRet<p30::sc_30006>(refusal);
    if (refusal == TOO_LOW) answer.set_req_level(difficulty->open_lvl);
    // The answer goes out before the battle starts, and a refusal ends here with nothing spent.
    player.send(answer);
    if (refusal) return;
    std::vector<Team> waves;
    for (int wave = 1; wave <= TREASURE_WAVES; ++wave) {
        // The waves grow by two levels: a difficulty that opens at level 30 sends monsters of 32,
        // 34 and 36. The last wave alone passes true.
        waves.push_back(monstersOfLevel(player.world, difficulty->open_lvl + wave * 2, 3, wave == TREASURE_WAVES));
    }
    startBattle(player,
                {.combatId = TREASURE_COMBAT,
                 .waves = waves,
                 .onEnd =
                     [mode, id = difficulty->id](Player& fighter, const BattleOutcome& outcome) {
                         if (!outcome.won) return std::vector<Goods>();  // a loss costs no try
                         // The try is counted at the win and not at the start, so `treasureTries`
                         // sent from `afterEnd` already shows one fewer.
                         ++fighter.today<ActivityDay>().treasureTriesUsed[mode];
                         fighter.world.hooks.deedDone(fighter, "mx_treasure_gulf", mode);
                         // The row is looked up again by its id, so the handler holds no pointer
                         // into the table while the battle lasts.
                         const auto* row = fighter.world.data.find(&tables::TreasureTemplate::id, id);
                         return row ? giveDrop(fighter, treasureDrop(*row, outcome.stars)) : std::vector<Goods>();
                     },
                 .afterEnd = [](Player& fighter, const BattleOutcome&) { fighter.send(treasureTries(fighter, {})); }});
}

int raceRefusal(Player& player, const tables::RaceTrial& difficulty, const tables::ActivityRaceTrial& trial) {
    const auto& day = player.today<ActivityDay>();
    if (!isToday(trial.open_time, weekdayOf(player.world))) return RACE_NOT_TODAY;
    // Both the race and the chosen difficulty set a level, and the player must reach the higher
    // one.
    if (player.level() < std::max(trial.open_level, difficulty.open_lvl)) return RACE_TOO_LOW;
    if (valueOr(day.raceWins, trial.type) >= trial.daily_times) return RACE_NO_TRIES;
    // The wait is over at the very second it names: with an end of 1300 he is refused at 1299 and
    // let in at 1300.
    return valueOr(day.raceWaitEnds, trial.type) > player.world.now() ? RACE_WAITING : 0;
}

void fightRace(Player& player, const p30::cs_30401& request) {
    const auto* difficulty = player.world.data.find(&tables::RaceTrial::id, request.dup_id());
    const auto* trial = player.world.data.find(&tables::ActivityRaceTrial::type, request.act_type());
    // The difficulty must belong to the race that was asked for, else its drops could be won on
    // another race's tries. Unknown ids get the same refusal, so below this check both rows are
    // there.
    const int refusal = !difficulty || !trial || difficulty->type != trial->type
                            ? RACE_NOT_TODAY
                            : raceRefusal(player, *difficulty, *trial);
    player.send(withRet<p30::sc_30401>(refusal));
    if (refusal) return;
    startBattle(player,
                {.combatId = RACE_COMBAT,
                 .own = teamOf(player, trial->type),
                 .waves = {monstersOfLevel(player.world, difficulty->open_lvl, 5, true)},
                 .onEnd =
                     [race = trial->type, id = difficulty->id](Player& fighter, const BattleOutcome& outcome) {
                         // A loss uses up no try and starts no wait.
                         if (!outcome.won) return std::vector<Goods>();
                         auto& day = fighter.today<ActivityDay>();
                         ++day.raceWins[race];
                         // Five minutes from the end of the battle, not from its start: a win at
                         // 1000 opens the next try at 1300.
                         day.raceWaitEnds[race] = fighter.world.now() + RACE_WAIT_AFTER_WIN;
                         const auto* row = fighter.world.data.find(&tables::RaceTrial::id, id);
                         std::vector<Goods> won;
                         // Without a row the loop runs over an empty list of the same type.
                         // `decltype` does not evaluate its operand, so the null pointer is not
                         // read there.
                         for (const auto& reward : row ? row->client_reward : decltype(row->client_reward){}) {
                             // Unlike the treasure bay, which picks one reward by stars, a race
                             // gives the drops of all its rewards, joined into one list.
                             for (const Goods& goods : giveDrop(fighter, reward.drop_id)) won.push_back(goods);
                         }
                         return won;
                     },
                 .afterEnd = [](Player& fighter, const BattleOutcome&) { fighter.send(raceTrials(fighter, {})); }});
}

}  // namespace

// The first two handlers return their answer and the world sends it. The two fights return nothing
// and send their own, because the answer has to go out before the battle begins.
void installActivities(World& world) {
    world.on(treasureTries);
    world.on(raceTrials);
    world.on(fightTreasure);
    world.on(fightRace);
}

}  // namespace practice
