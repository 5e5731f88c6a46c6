// The daily activities: the treasure bay's modes and the race trials of each weekday, with today's tries.
#include <algorithm>
#include <map>
#include <vector>

#include "practice_server/core/world.h"
#include "protocol/p30.pb.h"
#include "tables/t_activity_race_trial_table.h"
#include "tables/t_activity_treasure_table.h"

namespace practice {
namespace {

constexpr int GOBLINS = 1;
constexpr int PIRATES = 2;
constexpr int SUNDAY = 7;
constexpr int WEEKDAY_OF_DAY_ZERO = 4;  // 1 January 1970 was a Thursday

/// 1 Monday to 7 Sunday.
int weekdayOf(const World& world) {
    return (world.dayNumber() + WEEKDAY_OF_DAY_ZERO - 1) % 7 + 1;
}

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
    if (weekday == SUNDAY) return {GOBLINS, PIRATES};
    return {weekday % 2 == 1 ? GOBLINS : PIRATES};
}

int treasureTriesLeft(Player& player, int mode) {
    const auto* row = player.world.data.find(&tables::ActivityTreasure::type, mode);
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
        entry->set_join_act_time(valueOr(day.raceWaitEnds, trial->type));
    }
    return answer;
}

}  // namespace

void installActivities(World& world) {
    world.on(treasureTries);
    world.on(raceTrials);
}

}  // namespace practice
