// A player's way through the game: levels, stages and tasks, the features and skills they open, and daily counters.
#pragma once

#include "practice_server/core/player.h"

namespace p10 {
class sc_10009;
}

namespace practice {

constexpr int HIGHEST_LEVEL = 99;

/// The player's values that are no currency, as the client's change push numbers them.
enum PlayerValue : int { LEVEL = 5, QUALITY = 32, STAR = 33, HERO_LIMIT = 35, HERO_LIMIT_PURCHASES = 37 };

/// Tells the client the new total of a Currency or a PlayerValue.
void pushValue(const Player& player, int type, int64_t value);

/// Each level brings its skill points, and opens what waited for it.
void addExperience(Player& player, int64_t amount);
/// Keeps the best result, opens what waited for the stage, and raises `stagePassed`.
void passStage(Player& player, int stageId, int stars);
/// The player was given this main task; opens what waited for it.
void reachTask(Player& player, int taskId);
/// Opens the features and protagonist skills whose conditions are met, and announces the new ones.
void openWhatIsDue(Player& player);

/// The counters of the client's daily push; those of a stage or a dungeon kind take its number as the subject.
enum class DailyCounter {
    StageEntries = 1,
    DungeonEntries = 2,
    StageEntriesBought = 3,
    DungeonEntriesBought = 4,
    StageResets = 7,
    StrengtheningResets = 14,
    TowerResets = 19,
};

int countedToday(Player& player, DailyCounter counter, int subject = 0);
void countToday(Player& player, DailyCounter counter, int subject = 0, int change = 1);
p10::sc_10009 dailyCountersOf(Player& player);

}  // namespace practice
