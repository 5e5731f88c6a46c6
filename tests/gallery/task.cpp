/*
 * Pushes task lists as a server would, then reaches the task views by taps or, for the reward tip,
 * by its route. The push comes first in each entry so that the tasks are there when the view
 * opens.
 */
#include "gallery/entry.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/task/task_routes.h"
#include "protocol/p32.pb.h"

using namespace gm;

namespace {

// Protobuf text for sc_32010. The tasks span types 3, 4 and 5, some with status 1 and others
// without it, so one list serves all three risk entries.
constexpr char ADVENTURES[] = R"(
    tasks {type: 3 taskid: 1 param: 4} tasks {type: 3 taskid: 3 param: 3 status: 1} tasks {type: 3 taskid: 4}
    tasks {type: 3 taskid: 6 param: 1} tasks {type: 4 taskid: 101 param: 30 status: 1}
    tasks {type: 4 taskid: 102 param: 31} tasks {type: 5 taskid: 501 status: 1} tasks {type: 5 taskid: 503})";

}  // namespace

GALLERY(TASK_BRANCH_VIEW) {
    push<p32::sc_32000>(R"(
        task_list {type: 2 taskid: 1901 name: "磨刀不误" obj_des: "强化装备" times: 3 times_cm: 1 award: 940101}
        task_list {type: 2 taskid: 1902 name: "结伴同行" obj_des: "召唤英雄" times: 1 times_cm: 1 award: 940102})");
    tap("branch_task");
}

GALLERY(TASK_RISK_VIEW) {
    push<p32::sc_32010>(ADVENTURES);
    tap("handbook");
}

GALLERY(TASK_RISK_VIEW, "long") {
    push<p32::sc_32010>(ADVENTURES);
    tap("handbook");
    step(1);
    tap("历练之旅");
}

GALLERY(TASK_RISK_VIEW, "spending") {
    push<p32::sc_32010>(ADVENTURES);
    Util::getCharacterVO().level = 31;
    tap("handbook");
    step(1);
    tap("特惠指南");
}

GALLERY(TASK_REWARD_TIP_VIEW) {
    // The first task after the chapter: its reward, and the next goal, which a player who comes to it has not met.
    push<p32::sc_32000>(R"(task_list {type: 1 taskid: 9 name: "新的伙伴" times: 1 times_cm: 1 award: 936009})");
    TASK_REWARD_TIP_VIEW.open();
}
