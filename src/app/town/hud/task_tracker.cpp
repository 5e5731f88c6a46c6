/*
 * Keeps the two task buttons in step with the task list, the player's level and the unlocked
 * systems; a change in any of them runs the whole refresh. A tap on the main task reads the task
 * afresh, so it acts on the state of that moment, not on the one last drawn.
 */
#include "app/town/hud/task_tracker.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/system_data_proxy.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/task/task_deploy.h"
#include "model/task/task_routes.h"
#include "model/task/task_vo.h"
#include "platform/widgets/image.h"
#include "ui/text/rich_text_field.h"

namespace gm::Main {
namespace {

constexpr int TASK_BUTTON_SYSTEM = 6303;
constexpr double GOAL_FONT_SIZE = 16;
constexpr int GOAL_LINES = 2;

/// In rich-text markup.
std::string goalOf(const TaskRecord& task) {
    // Claimable goes first: such a task shows the claim line even if the player's level is below
    // its limit.
    if (task.isClaimable()) return "#G" + Util::textWithStringID("TEXT_TOWN_TASK_CLAIM") + "#n";
    if (Util::getCharacterLevel() < task.lv_limit) {
        return "#O" + Util::textWithStringID("TEXT_TOWN_TASK_LEVEL", {task.lv_limit}) + "#n";
    }
    return task.obj_des;
}

}  // namespace

void TaskTracker::initialize() {
    onTap("main_task", &TaskTracker::followMainTask);
    onTap("branch_task", [] { TASK_BRANCH_VIEW.open(); });
    addEventHandler(GLOBAL_EVENT.TASK_INFO_UPDATE, &TaskTracker::refresh);
    bind(Util::getCharacterVO().level, &TaskTracker::refresh);
    bind(fw::getDataProxy<System::SystemDataProxy>().mainViewOpenUpdate, &TaskTracker::refresh);
}

void TaskTracker::refresh() {
    const auto& tasks = TaskVo::getInstance();
    const bool open = Util::isSystemOpened(TASK_BUTTON_SYSTEM);
    // Both buttons need the same system open; each also needs a task of its own kind.
    child("main_task")->setVisible(open && tasks.getMainTaskInfo());
    child("branch_task")->setVisible(open && !tasks.getTaskListByType(TASK_TYPE::BRANCH).empty());
    child("branch_task/mark")->setVisible(tasks.getFinishedTaskNumByType(TASK_TYPE::BRANCH) > 0);
    showMainTask();
}

void TaskTracker::showMainTask() {
    const TaskPtr task = TaskVo::getInstance().getMainTaskInfo();
    // Without a main task the old texts stay, but refresh has already hidden the button.
    if (!task) return;
    const auto picture = Task::TaskDeploy::getMainTaskBtnPicByAction(*task);
    child<pf::Image>("main_task/picture")->setPicture(picture.value_or(Task::TaskDeploy::MAIN_TASK_BTN_PIC_NORMAL));
    child("main_task/mark")->setVisible(task->isClaimable());
    setText("main_task/name", task->name);
    // The count is capped for show: 7 done of 5 reads 5/5.
    setText("main_task/progress", fmt::format("{}/{}", std::min(task->times_cm, task->times), task->times));

    const auto box = child("main_task/goal");
    // A new text field is added each time, so the old one must go or the two would overlap.
    box->removeAllChildren();
    RichTextField::addTo(*box, "")->setText(goalOf(*task), box->width(), GOAL_FONT_SIZE, LCColor::WHITE, GOAL_LINES, 2);
}

void TaskTracker::followMainTask() {
    const TaskPtr task = TaskVo::getInstance().getMainTaskInfo();
    if (!task) return;
    if (task->isClaimable()) {
        TASK_REWARD_TIP_VIEW.open();
    } else {
        Task::TaskDeploy::handle(*task);
    }
}

}  // namespace gm::Main
