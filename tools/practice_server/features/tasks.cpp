// The story tasks: one main task at a time along the table's chain, and the branch tasks that each main task opens.
// A task is counted as the player does its deed; its reward is taken by hand, which leads on to the next one.
#include <algorithm>
#include <map>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "protocol/p32.pb.h"
#include "tables/t_task_table.h"

namespace practice {
namespace {

enum Kind { MAIN = 1, BRANCH = 2 };
enum ClaimResult { CLAIMED = 0, REFUSED = 1 };
constexpr int FIRST_MAIN_TASK = 1;

struct Tasks {
    int mainId = FIRST_MAIN_TASK;  ///< 0 after the last
    std::map<int, int> progress;   ///< by task, of the main task and the open branch tasks
    std::vector<int> branches;     ///< open, in the order they came
    bool hasAsked = false;         ///< nothing is pushed before the client's first list
};

const tables::Task* rowOf(const Player& player, int taskId) {
    return player.world.data.find(&tables::Task::cfg_id, taskId);
}

/// Whether a hero of that template (any hero for 0) stands in the default line-up.
bool standsInTheLineUp(const Player& player, int templateId) {
    return std::ranges::any_of(player.lineUps[0], [&](const Placement& placement) {
        const auto hero = std::ranges::find(player.heroes, placement.heroId, &Hero::id);
        return hero != player.heroes.end() && (templateId == 0 || hero->templateId == templateId);
    });
}

/// Whether a deed that is a state rather than an event already holds.
bool holds(const Player& player, const tables::Task& task) {
    if (task.cfg_action == "player_upgrade") return player.level() >= task.cfg_object;
    if (task.cfg_action == "hero_upgrade") {
        return std::ranges::any_of(player.heroes, [&](const Hero& hero) { return hero.level >= task.cfg_object; });
    }
    if (task.cfg_action == "hero_ready") return standsInTheLineUp(player, task.cfg_object);
    // A main task's stage is a step along the way: one passed while an earlier goal waited lies behind the player. A
    // branch task's asks for one more win ("再次通关").
    if (task.cfg_action == "battle" && task.cfg_type == MAIN) return player.stageStars.contains(task.cfg_object);
    return false;
}

int required(const tables::Task& task) {
    return std::max(task.cfg_times, 1);
}

p32::task_msg recordOf(Player& player, const tables::Task& task) {
    int& done = player.state<Tasks>().progress[task.cfg_id];
    if (holds(player, task)) done = required(task);
    p32::task_msg record;
    record.set_type(task.cfg_type);
    record.set_taskid(task.cfg_id);
    record.set_object(task.cfg_object);
    record.set_times(required(task));
    record.set_times_cm(std::min(done, required(task)));
    record.set_obj_des(task.cfg_obj_des);
    record.set_name(task.cfg_name);
    record.set_param(task.cfg_param);
    record.set_award(task.cfg_award);
    record.set_action(task.cfg_action);
    record.set_auto_flag(task.cfg_award_auto);
    record.set_lv_limit(task.cfg_lvl);
    return record;
}

std::vector<int> openTaskIds(Player& player) {
    const Tasks& tasks = player.state<Tasks>();
    std::vector<int> ids = tasks.branches;
    if (tasks.mainId != 0) ids.insert(ids.begin(), tasks.mainId);
    return ids;
}

p32::sc_32000 listOf(Player& player, const std::vector<int>& ids) {
    p32::sc_32000 list;
    for (const int id : ids) {
        if (const auto* row = rowOf(player, id)) *list.add_task_list() = recordOf(player, *row);
    }
    return list;
}

p32::sc_32000 listTasks(Player& player, const p32::cs_32000&) {
    player.state<Tasks>().hasAsked = true;
    return listOf(player, openTaskIds(player));
}

/// Counts one deed towards every open task that it serves, and tells the client of those that moved.
void count(Player& player, const std::function<bool(const tables::Task&)>& serves) {
    Tasks& tasks = player.state<Tasks>();
    std::vector<int> moved;
    for (const int id : openTaskIds(player)) {
        const auto* row = rowOf(player, id);
        if (!row || !serves(*row)) continue;
        int& done = tasks.progress[id];
        if (done >= required(*row)) continue;
        ++done;
        moved.push_back(id);
    }
    if (tasks.hasAsked && !moved.empty()) player.send(listOf(player, moved));
}

/// The tasks that follow a main task: the next main task first, then the branch tasks it opens.
void leadOn(Player& player, const tables::Task& finished) {
    Tasks& tasks = player.state<Tasks>();
    tasks.mainId = 0;
    std::vector<int> opened;
    for (const int next : finished.cfg_next) {
        const auto* row = rowOf(player, next);
        if (!row) continue;
        if (row->cfg_type == MAIN && tasks.mainId == 0) {
            tasks.mainId = next;
        } else if (row->cfg_type == BRANCH && !std::ranges::count(tasks.branches, next)) {
            tasks.branches.push_back(next);
        } else {
            continue;
        }
        opened.push_back(next);
        if (row->cfg_type == MAIN) reachTask(player, next);
    }
    player.send(listOf(player, opened));
}

p32::sc_32001 claim(Player& player, const p32::cs_32001& request) {
    Tasks& tasks = player.state<Tasks>();
    const int id = request.taskid();
    const auto* row = rowOf(player, id);
    const bool isOpen = id == tasks.mainId || std::ranges::count(tasks.branches, id) > 0;
    p32::sc_32001 answer;
    if (!row || !isOpen || recordOf(player, *row).times_cm() < required(*row)) {
        answer.set_error_code(REFUSED);
        return answer;
    }

    tasks.progress.erase(id);
    std::erase(tasks.branches, id);
    p32::sc_32002 removed;
    removed.set_taskid(id);
    player.send(removed);
    // The reward may raise a level, which counts towards the open tasks: the claimed one is gone by then.
    if (row->cfg_type == MAIN) leadOn(player, *row);
    giveDrop(player, row->cfg_award);
    answer.set_error_code(CLAIMED);
    return answer;
}

/// For the deeds that only the client sees: a talk, or a screen opened.
void reportDone(Player& player, const p32::cs_32003& request) {
    const int id = request.taskid();
    count(player, [id](const tables::Task& task) { return task.cfg_id == id; });
}

/// A veteran is as far along the chain as its level allows.
void startOnTheChain(Player& player) {
    int id = FIRST_MAIN_TASK;
    reachTask(player, id);
    while (player.isVeteran) {
        const auto* row = rowOf(player, id);
        if (!row) break;
        const auto next = std::ranges::find_if(row->cfg_next, [&](int each) {
            const auto* following = rowOf(player, each);
            return following && following->cfg_type == MAIN && following->cfg_lvl <= player.level();
        });
        if (next == row->cfg_next.end()) break;
        id = *next;
        reachTask(player, id);
    }
    player.state<Tasks>().mainId = id;
}

}  // namespace

bool hasFinishedMainTask(Player& player, int taskId) {
    const int mainId = player.state<Tasks>().mainId;
    if (!player.reachedTasks.contains(taskId)) return false;
    if (taskId != mainId) return true;
    const auto* row = rowOf(player, taskId);
    return row && recordOf(player, *row).times_cm() >= required(*row);
}

void installTasks(World& world) {
    world.on(listTasks);
    world.on(claim);
    world.on(reportDone);
    world.hooks.created.add(startOnTheChain);
    world.hooks.signedOut.add([](Player& player) { player.state<Tasks>().hasAsked = false; });
    world.hooks.stagePassed.add([](Player& player, int stageId, int) {
        count(player, [stageId](const tables::Task& task) {
            return task.cfg_action == "battle" && task.cfg_object == stageId;
        });
    });
    // A task with object 0 takes the deed done with anything. The features name their deeds as the handbook's
    // tasks do, and a story task names the same deed without the handbook's "mx_".
    world.hooks.deedDone.add([](Player& player, std::string_view action, int object) {
        const std::string_view deed = action.starts_with("mx_") ? action.substr(3) : action;
        count(player, [&](const tables::Task& task) {
            return (task.cfg_action == action || task.cfg_action == deed) &&
                   (task.cfg_object == 0 || task.cfg_object == object);
        });
    });
    // A goal that is a state is met when it holds: a hero's level rises by feeding, evolving and more, the player's
    // by his own gains, and a hero may have stood on the board before his task came, so it is looked at when the
    // task is given, after each request and at each level.
    const auto countStates = [](Player& player) {
        count(player, [&player](const tables::Task& task) { return holds(player, task); });
    };
    world.hooks.levelGained.add([countStates](Player& player, int) { countStates(player); });
    world.hooks.requestHandled.add([countStates](Player& player, int) { countStates(player); });
}

}  // namespace practice
