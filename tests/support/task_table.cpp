/*
 * Looks up a growth goal in the task table, and makes a changed copy of the table's text in which
 * one task asks for a hero level. The copy is built row by row from the packed file and returned
 * as a string. Columns are found by their header names, so their order does not matter.
 */
#include "support/task_table.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "tables/t_task_table.h"

namespace test {
namespace {

constexpr int HERO_GUIDE = 2111;
// Ids up to and including 8 are passed over in the search for a growth goal.
constexpr int FIRST_CHAPTER_TASKS = 8;

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    // An empty cell between two tabs is kept, so that later cells stay under their columns.
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    return cells;
}

}  // namespace

const tables::Task& firstGrowthGoal(std::string_view action) {
    for (const auto* task : tables::all<tables::Task>()) {
        if (task->cfg_action == action && task->cfg_id > FIRST_CHAPTER_TASKS) return *task;
    }
    throw pf::Error(fmt::format("no {} goal past the first chapter", action));
}

std::string taskTableWithAHeroGoal(int taskId, int level) {
    const pf::TemporaryFolder folder;
    std::istringstream table(pf::FileSystem::forPack(folder.path()).require("tables/t_task_table.tsv"));
    std::string line;
    std::getline(table, line);
    const std::vector<std::string> columns = cellsOf(line);
    // A name that is not in the header gives the number of columns, which `cells.at` rejects by
    // throwing for a row no longer than the header.
    const auto at = [&](std::string_view name) { return std::ranges::find(columns, name) - columns.begin(); };
    std::string changed = line + "\n";
    while (std::getline(table, line)) {
        std::vector<std::string> cells = cellsOf(line);
        if (cells.at(at("cfg_id")) == std::to_string(taskId)) {
            // Text cells carry their quotes in the file, so the quotes are part of the value.
            cells.at(at("cfg_action")) = "\"hero_upgrade\"";
            cells.at(at("cfg_object")) = std::to_string(level);
            cells.at(at("cfg_obj_des")) = fmt::format("\"任意英雄达到{}级\"", level);
            cells.at(at("cfg_task_btn_guide_id")) = std::to_string(HERO_GUIDE);
        }
        changed += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    // If no row has `taskId`, no cell is changed and no error is raised.
    return changed;
}

}  // namespace test
