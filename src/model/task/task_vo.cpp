/*
 * Keeps the story tasks by id and reacts to the lists that the server sends. UpdateByMsg stores
 * the records first, then may claim a waiting main reward, and last hands a new main task to
 * handleGuideLogic, which decides whether its script starts. The queries read the same map, and
 * those about the main task go through getMainTaskInfo.
 */
#include "model/task/task_vo.h"

#include <algorithm>

#include "framework/views/view_hooks.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/task/task_command.h"
#include "model/task/task_data_proxy.h"
#include "protocol/p32.pb.h"
#include "tables/t_guide_table.h"

namespace gm {
namespace {

constexpr int FIRST_TASK_ID = 1;
/// A main task that comes this soon after the first list belongs to the sign-in, and starts no script.
constexpr int SIGN_IN_SECONDS = 4;

// The initializers go by position, so their order must follow the fields of TaskRecord; two
// swapped ints would still compile.
TaskPtr recordOf(const p32::task_msg& task) {
    return std::make_shared<TaskRecord>(TaskRecord{task.type(), task.taskid(), task.object(), task.times(),
                                                   task.times_cm(), task.obj_des(), task.name(), task.param(),
                                                   task.award(), task.script_be(), task.script_af(), task.action(),
                                                   task.auto_flag(), task.lv_limit()});
}

}  // namespace

void TaskVo::UpdateByMsg(const p32::sc_32000& message) {
    TaskPtr mainTask;
    bool taskHasUpdate = false;
    bool hasNewMainTask = false;
    for (const p32::task_msg& task : message.task_list()) {
        const TaskPtr record = recordOf(task);
        const bool isNew = _tasklist.insert_or_assign(record->taskid, record).second;
        // insert_or_assign reports false for an id already held, so only a known task sent again
        // without progress sets this flag.
        if (!isNew && record->isUnstarted()) taskHasUpdate = true;
        if (record->type != TASK_TYPE::MAIN) continue;
        hasNewMainTask |= isNew;
        mainTask = record;
    }
    // Must run before handleGuideLogic, which clears _isFirstLogin.
    if (_isFirstLogin && getFinishedTaskNumByType(TASK_TYPE::MAIN) > 0) reqGetTaskReward();
    if (hasNewMainTask) handleGuideLogic(mainTask, taskHasUpdate);
}

void TaskVo::handleGuideLogic(const TaskPtr& mainTask, bool taskHasUpdate) {
    const bool mayStart = !_isFirstLogin || mainTask->taskid == FIRST_TASK_ID;
    // While _firstUpdateTime is still 0 the difference is the whole server time, so task 1 passes
    // at sign-in. If the first main task came at 1000, a new one at 1003 starts nothing and one at
    // 1004 starts its script.
    if (mayStart && Util::getServerTime() - _firstUpdateTime >= SIGN_IN_SECONDS) {
        if (!taskHasUpdate && mainTask->isUnstarted()) fw::Runtime::current().get<fw::ViewHooks>().removeGuideView();
        TaskCommand::SendTaskUpdate(mainTask);
    }
    if (_isFirstLogin && worldStatus().checkIsMainTown()) {
        fw::getDataProxy<Task::TaskDataProxy>().showMainTaskBtnGuide(mainTask->taskid);
    }
    _isFirstLogin = false;
    if (_firstUpdateTime == 0) _firstUpdateTime = Util::getServerTime();
}

void TaskVo::DeleteByMsg(const p32::sc_32002& message) {
    _tasklist.erase(message.taskid());
}

std::vector<TaskPtr> TaskVo::getTaskListByType(int taskType) const {
    std::vector<TaskPtr> tasks;
    for (const auto& [id, task] : _tasklist) {
        if (task->type == taskType) tasks.push_back(task);
    }
    // The map yields ascending ids and the partition keeps that order within both groups: tasks 3,
    // 5 and 8 with only 5 done come out as 5, 3, 8.
    std::stable_partition(tasks.begin(), tasks.end(), [](const TaskPtr& task) { return task->isDone(); });
    return tasks;
}

int TaskVo::getFinishedTaskNumByType(std::optional<int> taskType) const {
    int count = 0;
    for (const auto& [id, task] : _tasklist) count += task->isClaimable() && (!taskType || task->type == taskType);
    return count;
}

bool TaskVo::isTaskFinished(int taskid) const {
    const TaskPtr main = getMainTaskInfo();
    return !main || taskid < main->taskid || (taskid == main->taskid && main->isDone());
}

// A done main task wins over an unfinished one, even one with a lower id.
TaskPtr TaskVo::getMainTaskInfo() const {
    const std::vector<TaskPtr> tasks = getTaskListByType(TASK_TYPE::MAIN);
    return tasks.empty() ? nullptr : tasks.front();
}

std::optional<int> TaskVo::getMainTaskID() const {
    const TaskPtr main = getMainTaskInfo();
    return main ? std::optional(main->taskid) : std::nullopt;
}

std::optional<int> TaskVo::getCurrMainTaskGuideID() const {
    const TaskPtr main = getMainTaskInfo();
    if (!main) return std::nullopt;
    // Stops at the first guide step; if its digits do not fit an int, no later guide is tried.
    for (const ScriptStep& step : ParseScript(main->script_be)) {
        if (step.action == "guide") return step.number();
    }
    return std::nullopt;
}

bool TaskVo::hasMainViewGuideScript() const {
    const std::optional<int> guideId = getCurrMainTaskGuideID();
    const auto* firstStep = guideId ? tables::find(&tables::Guide::cfg_guide_id, *guideId) : nullptr;
    return firstStep && firstStep->cfg_view_name == "MainView";
}

void TaskVo::reqGetTaskReward() const {
    if (const std::optional<int> taskid = getMainTaskID()) TaskCommand::send32001(*taskid);
}

}  // namespace gm
