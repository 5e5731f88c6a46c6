/*
 * Ties each of three task routes to the view class that the screen registry is to use for it.
 */
#include "model/core/screen_registry.h"
#include "model/task/task_routes.h"
#include "screens/task/float_frame_tip_view.h"
#include "screens/task/task_branch_view.h"
#include "screens/task/task_risk_view.h"

namespace gm {

void registerTaskScreens() {
    screens().add<TaskBranchView>(TASK_BRANCH_VIEW);
    screens().add<Task::TaskRiskView>(TASK_RISK_VIEW);
    screens().add<FloatFrameTipView>(TASK_REWARD_TIP_VIEW);
}

}  // namespace gm
