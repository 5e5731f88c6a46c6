// The player's story tasks: the main chain and the branch tasks beside it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "framework/runtime.h"
#include "model/task/task_record.h"

namespace p32 {
class sc_32000;
class sc_32002;
}  // namespace p32

namespace gm {

class TaskVo : public fw::Singleton<TaskVo> {
public:
    /// Stores the records. At sign-in it claims a waiting reward, and a new main task starts its script or guide.
    void UpdateByMsg(const p32::sc_32000& message);
    void DeleteByMsg(const p32::sc_32002& message);

    const std::map<int, TaskPtr>& GetTaskList() const { return _tasklist; }
    /// Done tasks first, then by id.
    std::vector<TaskPtr> getTaskListByType(int taskType) const;
    /// How many rewards wait for the player's claim, of one TASK_TYPE or of all.
    int getFinishedTaskNumByType(std::optional<int> taskType = {}) const;
    /// Ids below the main task's count as finished, and all do when there is no main task.
    bool isTaskFinished(int taskid) const;

    /// Null without a main task.
    TaskPtr getMainTaskInfo() const;
    std::optional<int> getMainTaskID() const;
    /// 0 without a main task.
    int getCurrMainTaskId() const { return getMainTaskID().value_or(0); }
    /// The first guide of the main task's begin script.
    std::optional<int> getCurrMainTaskGuideID() const;
    /// Whether that guide starts on the main screen.
    bool hasMainViewGuideScript() const;

    /// Claims the main task's reward.
    void reqGetTaskReward() const;

private:
    void handleGuideLogic(const TaskPtr& mainTask, bool taskHasUpdate);

    std::map<int, TaskPtr> _tasklist;
    // These outlive a reconnection but not a restart: the restart makes a new run, which signs in afresh.
    bool _isFirstLogin = true;
    std::int64_t _firstUpdateTime = 0;
};

}  // namespace gm
