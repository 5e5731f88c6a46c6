/*
 * Switches the handbook between three tabs, two of which share one list while the long-term tab
 * has a page of its own. The shared list works out its task type from the current tab at each
 * reload, so a tab change needs no more than a reload. Changes of the task data reload it too and
 * renew the tab notices.
 */
#include "screens/task/task_risk_view.h"

#include "model/task/task_events.h"
#include "model/task/task_routes.h"
#include "tables/t_task_risk_table.h"
#include "ui/ui_factory.h"

namespace gm::Task {
namespace {

using namespace TASK_RISK_TYPE;

enum Tab { DAILY_TAB = 1, LONG_TAB, CONSUME_TAB };
// One offset serves all tabs, so the three types must be consecutive and in tab order. Were DAILY
// 4, the offset would be 3 and LONG_TAB, which is 2, would give 5.
constexpr int TAB_TO_TYPE = DAILY - DAILY_TAB;

int getDefaultTaskType(const TaskDataProxy& proxy) {
    if (proxy.hasTaskByType(DAILY)) return DAILY;
    return proxy.hasTaskByType(LONG) ? LONG : CONSUME;
}

/// The spending guide ends with a preview of the task that the next level brings.
std::vector<TaskRiskVo> rowsOfType(int type) {
    const auto& proxy = fw::getDataProxy<TaskDataProxy>();
    std::vector<TaskRiskVo> rows = inHandbookOrder(proxy.getTaskListByType(type));
    const tables::TaskRisk* next = type == CONSUME ? proxy.getFirstNotOpenConsumeTaskByCondition() : nullptr;
    // Added after the sorting, so its status and id cannot move it up.
    if (next) rows.push_back({.type = CONSUME, .taskid = next->cfg_id, .status = TASK_RISK_STATUS::NOT_OPEN});
    return rows;
}

}  // namespace

TaskRiskView::TaskRiskView() : View(std::string(TASK_RISK_VIEW.name), FullScreen) {}

void TaskRiskView::initialize() {
    const auto& proxy = fw::getDataProxy<TaskDataProxy>();
    loadLayout("ui/new_taskrisk.json");
    onTap(getCloseBtn(), &TaskRiskView::closeView);
    addEventHandler(Task_EVENT.CLOSE_TASK_RISK_VIEW, &TaskRiskView::closeView);

    _tabs = child("bg/tabs")->add<TabGroup>(TabGroup::Names{"每日历险", "历练之旅", "特惠指南"});
    _tabs->setSelectedIndex(getDefaultTaskType(proxy) - TAB_TO_TYPE, false);
    _tabs->setCheckBoxClickFunc(makeHandle(&TaskRiskView::showTab));
    _list = addTaskList(*child("bg/list"), "ui/new_taskriskitem.json",
                        [tabs = _tabs] { return rowsOfType(tabs->getCurTabIdx() + TAB_TO_TYPE); });
    showTab(_tabs->getCurTabIdx());
    bind(proxy.taskRiskList, &TaskRiskView::onTasksChanged);
}

void TaskRiskView::finalize() {
    // The long page is a scope of its own and must be ended here; it is absent if its tab was
    // never chosen.
    if (_longView) _longView->endScope();
}

void TaskRiskView::showTab(int tab) {
    child("bg/empty")->setVisible(tab == DAILY_TAB && !fw::getDataProxy<TaskDataProxy>().hasTaskByType(DAILY));
    child("bg/list")->setVisible(tab != LONG_TAB);
    child("bg/long")->setVisible(tab == LONG_TAB);
    if (tab != LONG_TAB) {
        _list->reload();
    } else if (!_longView) {
        // Made once; afterwards its own binding to the task list keeps it current, so coming back
        // to the tab needs no reload.
        _longView.emplace(child("bg/long")).initialize();
    }
}

void TaskRiskView::onTasksChanged() {
    const auto& proxy = fw::getDataProxy<TaskDataProxy>();
    _list->reload();
    const auto claimable = proxy.hasCanGetTask();
    _tabs->showNotice(DAILY_TAB, claimable.daily);
    _tabs->showNotice(LONG_TAB, claimable.longTerm);
    _tabs->showNotice(CONSUME_TAB, true);
    // The notice on this tab is constant, but its button is hidden while there is no spending
    // task.
    _tabs->getBtnByIndex(CONSUME_TAB)->setVisible(proxy.hasTaskByType(CONSUME));
}

}  // namespace gm::Task
