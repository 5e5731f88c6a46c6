// The events of the task scripts and the adventure handbook.
#pragma once

#include "framework/events/event.h"
#include "model/task/task_record.h"

namespace gm {

struct TaskEvents : fw::EventTable {
    constexpr TaskEvents() : EventTable("Task_EVENT") {}

    /// Never sent: task lists follow the event of this name in GLOBAL_EVENT.
    Key<> TASK_INFO_UPDATE{this, "TASK_INFO_UPDATE"};

    // Global. `TaskCommand` has a function for each of the first three.
    Key<TaskPtr> TASKSCRIPT_UPDATE{this, "TASKSCRIPT_UPDATE"};
    Key<int> TASKSCRIPT_END{this, "TASKSCRIPT_END"};
    Key<bool> TASKSCRIPT_ENABLE{this, "TASKSCRIPT_ENABLE"};
    /// A task's dialogue or the protagonist's skill panel has closed.
    Key<> SPECIAL_TASK_COMPLETE{this, "SPECIAL_TASK_COMPLETE"};

    // State.
    Key<> CLOSE_TASK_RISK_VIEW{this, "CLOSE_TASK_RISK_VIEW"};
};
inline const TaskEvents Task_EVENT;

}  // namespace gm
