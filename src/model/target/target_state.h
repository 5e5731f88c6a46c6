// The kinds of growth targets, and the state of one as the server reports it.
#pragma once

namespace gm {

namespace TARGET_TYPE {
inline constexpr int STAGE = 1;   ///< a reward for a level and a main task
inline constexpr int SYSTEM = 2;  ///< the preview of a feature
inline constexpr int SUIT = 3;
}  // namespace TARGET_TYPE

namespace TARGET_STATUS {
inline constexpr int NEW = 0;
inline constexpr int REACHED = 1;
inline constexpr int FINISHED = 2;
}  // namespace TARGET_STATUS

struct TargetState {
    int target_id = 0;
    int status = 0;
    int lvl_status = 0;   ///< above 0 when the level condition is met
    int task_status = 0;  ///< above 0 when the main-task condition is met
};

}  // namespace gm
