// One story task, as the server reports it.
#pragma once

#include <memory>
#include <string>

namespace gm {

namespace TASK_TYPE {
inline constexpr int MAIN = 1;
inline constexpr int BRANCH = 2;
}  // namespace TASK_TYPE

struct TaskRecord {
    int type = 0;
    int taskid = 0;
    int object = 0;  ///< a stage, NPC, chapter or hero template, as the action needs
    int times = 0;
    int times_cm = 0;  ///< done so far
    std::string obj_des{};
    std::string name{};
    std::string param{};  ///< for "npc_talk", the plot id
    int award = 0;        ///< a drop id
    std::string script_be{};
    std::string script_af{};
    std::string action{};
    int auto_flag = 0;  ///< 1: the server hands out the reward unasked
    int lv_limit = 0;

    bool isDone() const { return times_cm >= times; }
    bool isClaimable() const { return isDone() && auto_flag == 0; }
    bool isUnstarted() const { return times_cm == 0; }
};

using TaskPtr = std::shared_ptr<TaskRecord>;

}  // namespace gm
