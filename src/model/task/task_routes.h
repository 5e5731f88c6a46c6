// The list of branch tasks, the adventure handbook and the reward of a main task.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> TASK_BRANCH_VIEW{"TaskBranchView"};
inline constexpr Route<> TASK_RISK_VIEW{"Task.TaskRiskView"};
/// Claims the main task's reward when it closes.
inline constexpr Route<> TASK_REWARD_TIP_VIEW{"FloatFrameTipView"};

}  // namespace gm
