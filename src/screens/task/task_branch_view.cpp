/*
 * Lists the branch tasks by cloning one prototype row per task, a row at a time on a timer. Each
 * task update empties the list and starts the filling again from a fresh copy of the tasks. A
 * row's buttons either send the claim for its task or close the view and follow the task to its
 * goal.
 */
#include "screens/task/task_branch_view.h"

#include <fmt/core.h>

#include "model/core/global_events.h"
#include "model/task/task_command.h"
#include "model/task/task_deploy.h"
#include "model/task/task_routes.h"
#include "model/task/task_vo.h"
#include "platform/widgets/label.h"
#include "screens/task/task_rewards.h"
#include "ui/dialogs/freezing_view.h"

namespace gm {
namespace {

constexpr double SECONDS_A_ROW = 0.05;

// A negative target means there is nothing to count; otherwise a target of 5 with 2 done adds
// （2/5） to the text.
std::string objectiveOf(const TaskRecord& task) {
    return task.times < 0 ? task.obj_des : fmt::format("{}（{}/{}）", task.obj_des, task.times_cm, task.times);
}

}  // namespace

TaskBranchView::TaskBranchView() : View(std::string(TASK_BRANCH_VIEW.name), FullScreen) {}

void TaskBranchView::initialize() {
    Common::FreezingView::openViewShowFreezing();
    loadLayout("ui/new_task_branch_view.json");
    setModal(true);
    onTap(getCloseBtn(), &TaskBranchView::closeView);
    _list = child<pf::ListView>("Panel_bg/ListView_TaskList");
    // Held by the view because UpdateView empties the list, and every later row is cloned from it.
    _prototype = _list->item(0);
    UpdateView();
    addEventHandler(GLOBAL_EVENT.TASK_INFO_UPDATE, &TaskBranchView::UpdateView);
}

fw::View::Targets TaskBranchView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {getCloseBtn()});
}

pf::WidgetPtr TaskBranchView::getCloseBtn() {
    return child("Button_Close");
}

void TaskBranchView::UpdateView() {
    Common::FreezingView::close();
    _list->removeAllItems();
    // The earlier timer's callback holds the older tasks, so it is dropped before the list fills
    // again.
    _rowTimer = {};
    const std::vector<TaskPtr> tasks = TaskVo::getInstance().getTaskListByType(TASK_TYPE::BRANCH);
    child("Panel_bg/Label_noTaskTip")->setVisible(tasks.empty());
    if (tasks.empty()) return;
    // The row count doubles as the index of the next task: with two rows in place, tasks.at(2) is
    // the third. This needs a list that starts empty and no more ticks than tasks.
    const auto addNext = [this, tasks] { addTaskItem(tasks.at(_list->itemCount())); };
    _rowTimer = every(SECONDS_A_ROW, addNext, static_cast<int>(tasks.size()));
}

void TaskBranchView::addTaskItem(const TaskPtr& task) {
    const pf::NodePtr item = _prototype->clone();
    const auto name = item->child<pf::Label>("Label_TaskName");
    name->setText(task->name);
    item->child<pf::Label>("Label_TaskDesc")->setText(objectiveOf(*task));
    Task::showRewards(*item->child("rewards"), task->award, 120);

    const auto mark = item->child("Label_Finish");
    mark->setVisible(task->isDone());
    // Placed after the name's text is set, since its width decides where the mark goes.
    mark->setX(name->x() + name->width());
    const auto claim = item->child<pf::Widget>("Button_GetAward");
    // A reward the server hands out by itself waits for no tap: the button shows what the town's mark counts.
    claim->setVisible(task->isClaimable());
    onTap(claim, [task] { TaskCommand::send32001(task->taskid); });
    const auto go = item->child<pf::Widget>("Button_GoTask");
    go->setVisible(!task->isDone());
    onTap(go, [this, task] {
        closeView();
        Task::TaskDeploy::handle(*task);
    });
    _list->addItem(item);
}

}  // namespace gm
