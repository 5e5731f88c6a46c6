// A task table of a test's own: the starter chain with one goal that asks a hero's level, as a studio's chain may.
#pragma once

#include <string>
#include <string_view>

namespace tables {
struct Task;
}

namespace test {

/// The chain's first goal of that action past the first chapter, whose tasks have guides of their own.
const tables::Task& firstGrowthGoal(std::string_view action);

/// The starter pack's task table with task `taskId` turned into "任意英雄达到`level`级", with the hero guide.
std::string taskTableWithAHeroGoal(int taskId, int level);

}  // namespace test
