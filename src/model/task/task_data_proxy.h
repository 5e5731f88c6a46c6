// The adventure tasks of the handbook: daily adventures, the long journey and the spending guide.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "framework/data_proxy.h"

namespace tables {
struct TaskRisk;
}

namespace gm {
class TaskCommand;
}

namespace gm::Task {

namespace TASK_RISK_TYPE {
inline constexpr int DAILY = 3;
inline constexpr int LONG = 4;
inline constexpr int CONSUME = 5;
}  // namespace TASK_RISK_TYPE

namespace TASK_RISK_LONG_SUB_TYPE {
inline constexpr int ME = 1;
inline constexpr int PARTNER = 2;
inline constexpr int EQUIP = 3;
inline constexpr int OTHER = 4;
}  // namespace TASK_RISK_LONG_SUB_TYPE

namespace TASK_RISK_STATUS {
inline constexpr int NOT_OPEN = -1;
inline constexpr int IN_PROGRESS = 0;
inline constexpr int CLAIMABLE = 1;
}  // namespace TASK_RISK_STATUS

struct TaskRiskVo {
    /// Nothing for an id without a row.
    static std::optional<TaskRiskVo> make(int type, int taskid, int param, int status);

    int type = 0;
    int taskid = 0;
    int param = 0;  ///< progress
    int status = 0;
    int subType = 0;
    int recommendStar = 0;
};

class TaskDataProxy : public fw::DataProxy {
public:
    /// A withdrawn task: every message about it is dropped.
    static constexpr int DELTE_TASK_ID = 502;

    struct Claimable {
        bool daily = false;
        bool longTerm = false;
    };

    TaskDataProxy();
    void initialize() override;
    TaskCommand& net() const;

    fw::Property<std::map<int, TaskRiskVo>> taskRiskList;
    fw::Property<std::optional<TaskRiskVo>> newResumeTask;  ///< the spending-guide task pushed last

    /// Asks for all three lists.
    void sendProto() const;

    std::vector<TaskRiskVo> getTaskListByType(int taskType) const;
    std::vector<TaskRiskVo> getTaskListByTypeII(int taskType, int subType) const;
    bool hasTaskByType(int taskType) const { return !getTaskListByType(taskType).empty(); }
    bool hasTaskByTypeII(int taskType, int subType) const { return !getTaskListByTypeII(taskType, subType).empty(); }
    Claimable hasCanGetTask() const;
    /// For the four long-term kinds, in their order.
    std::array<bool, 4> hasCanGetLongTask() const;

    /// The spending-guide task that opens next, or null.
    const tables::TaskRisk* getFirstNotOpenConsumeTask() const;
    /// The same, but only while the player is exactly `limitLvl` levels short of it.
    const tables::TaskRisk* getFirstNotOpenConsumeTaskByCondition(int limitLvl = 1) const;

    /// Opens the task's log-in guide, if it has one.
    void showMainTaskBtnGuide(int mainTaskID) const;
};

}  // namespace gm::Task
