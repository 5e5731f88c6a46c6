/*
 * Answers questions about the adventure tasks by filtering one map, keyed by task id, anew at each
 * call. TaskCommand fills that map from the server's messages, and sendProto sets this going. The
 * list getters return copies, which do not follow later changes of the map. The next spending task
 * is worked out from the table rows and the character's level instead. The story tasks live in
 * TaskVo and are only passed on from here.
 */
#include "model/task/task_data_proxy.h"

#include <algorithm>
#include <utility>

#include "model/core/feature_links.h"
#include "model/core/util.h"
#include "model/guide/guide_routes.h"
#include "model/task/task_command.h"
#include "model/task/task_vo.h"
#include "tables/t_task_risk_table.h"
#include "tables/t_task_table.h"

namespace gm::Task {
namespace {

bool anyClaimable(const std::vector<TaskRiskVo>& tasks) {
    // An empty list has nothing to claim and gives false.
    return std::any_of(tasks.begin(), tasks.end(),
                       [](const TaskRiskVo& task) { return task.status == TASK_RISK_STATUS::CLAIMABLE; });
}

}  // namespace

std::optional<TaskRiskVo> TaskRiskVo::make(int type, int taskid, int param, int status) {
    const auto* row = tables::find(&tables::TaskRisk::cfg_id, taskid);
    if (!row) return std::nullopt;
    return TaskRiskVo{type, taskid, param, status, row->cfg_sub_type, row->cfg_recommend_star};
}

TaskDataProxy::TaskDataProxy() : DataProxy("Task.TaskDataProxy") {}

void TaskDataProxy::initialize() {
    fw::globalCommand<TaskCommand>();
    // Both links ask TaskVo when they are called, so their answers follow the story tasks as they
    // change.
    featureLinks().isTaskFinished = [](int taskId) { return TaskVo::getInstance().isTaskFinished(taskId); };
    featureLinks().mainTaskId = [] { return TaskVo::getInstance().getCurrMainTaskId(); };
}

TaskCommand& TaskDataProxy::net() const {
    return fw::globalCommand<TaskCommand>();
}

void TaskDataProxy::sendProto() const {
    for (const int type : {TASK_RISK_TYPE::DAILY, TASK_RISK_TYPE::LONG, TASK_RISK_TYPE::CONSUME}) net().send32010(type);
}

std::vector<TaskRiskVo> TaskDataProxy::getTaskListByType(int taskType) const {
    std::vector<TaskRiskVo> tasks;
    // The map is ordered by id, so the result is in ascending id order too.
    for (const auto& [id, task] : taskRiskList()) {
        if (task.type == taskType) tasks.push_back(task);
    }
    return tasks;
}

std::vector<TaskRiskVo> TaskDataProxy::getTaskListByTypeII(int taskType, int subType) const {
    std::vector<TaskRiskVo> tasks = getTaskListByType(taskType);
    // Removes from the copy made above; the stored map stays whole.
    std::erase_if(tasks, [subType](const TaskRiskVo& task) { return task.subType != subType; });
    return tasks;
}

TaskDataProxy::Claimable TaskDataProxy::hasCanGetTask() const {
    return {anyClaimable(getTaskListByType(TASK_RISK_TYPE::DAILY)),
            anyClaimable(getTaskListByType(TASK_RISK_TYPE::LONG))};
}

std::array<bool, 4> TaskDataProxy::hasCanGetLongTask() const {
    using namespace TASK_RISK_LONG_SUB_TYPE;
    const auto has = [this](int kind) { return anyClaimable(getTaskListByTypeII(TASK_RISK_TYPE::LONG, kind)); };
    // The index is the sub type minus one: PARTNER is 2 and stands at index 1.
    return {has(ME), has(PARTNER), has(EQUIP), has(OTHER)};
}

const tables::TaskRisk* TaskDataProxy::getFirstNotOpenConsumeTask() const {
    const tables::TaskRisk* first = nullptr;
    for (const auto* row : tables::where(&tables::TaskRisk::cfg_type, TASK_RISK_TYPE::CONSUME)) {
        // A row whose level is already reached counts as open: at level 25 a row for 25 is skipped
        // and one for 26 stays.
        if (row->cfg_min_lv <= Util::getCharacterLevel()) continue;
        // The lowest level wins, and among equal levels the lowest id, whatever the order of the
        // rows. Of the level and id pairs (30, 1), (25, 9) and (25, 4), the last is chosen.
        if (!first || std::pair(row->cfg_min_lv, row->cfg_id) < std::pair(first->cfg_min_lv, first->cfg_id))
            first = row;
    }
    return first;
}

const tables::TaskRisk* TaskDataProxy::getFirstNotOpenConsumeTaskByCondition(int limitLvl) const {
    const tables::TaskRisk* row = getFirstNotOpenConsumeTask();
    // With a limitLvl of 1 and a next task at level 25, the row is returned at level 24 only; at
    // level 23 the result is null.
    return row && row->cfg_min_lv - limitLvl == Util::getCharacterLevel() ? row : nullptr;
}

void TaskDataProxy::showMainTaskBtnGuide(int mainTaskID) const {
    const auto* row = tables::find(&tables::Task::cfg_id, mainTaskID);
    // A guide id of 0 means that the task has none.
    if (row && row->cfg_login_guide_id != 0) GUIDE_ON_LINE_VIEW.open({.guideIDList = {row->cfg_login_guide_id}});
}

}  // namespace gm::Task
