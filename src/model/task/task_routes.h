// The list of branch tasks and the adventure handbook.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> TASK_BRANCH_VIEW{"TaskBranchView"};
inline constexpr Route<> TASK_RISK_VIEW{"Task.TaskRiskView"};

}  // namespace gm
