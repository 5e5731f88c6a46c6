/*
 * Runs the long-term page: a tab picks the kind of task, and the list asks for that kind whenever
 * it reloads. Both a tab click and a change of the task data lead to refresh, which updates the
 * rows, the tab notices and the empty sign together.
 */
#include "screens/task/task_long_view.h"

#include "ui/ui_factory.h"

namespace gm::Task {
namespace {

using namespace TASK_RISK_LONG_SUB_TYPE;
using TASK_RISK_TYPE::LONG;

TaskDataProxy& proxy() {
    return fw::getDataProxy<TaskDataProxy>();
}

/// The first kind with a reward waiting, else the first with a task.
int defaultSubType() {
    const auto claimable = proxy().hasCanGetLongTask();
    for (int subType = ME; subType <= OTHER; ++subType) {
        if (claimable[subType - 1]) return subType;
    }
    for (int subType = ME; subType <= OTHER; ++subType) {
        if (proxy().hasTaskByTypeII(LONG, subType)) return subType;
    }
    return ME;
}

}  // namespace

void TaskLongView::initialize() {
    // The tab index serves unchanged as the sub type, so the captions must keep the order from ME
    // to OTHER.
    _tabs = _panel->child("tabs")->add<TabGroup>(TabGroup::Names{"自我提升", "伙伴提升", "装备提升", "其他"},
                                                 TabGroup::VERTICAL);
    _tabs->setSelectedIndex(defaultSubType(), false);
    // Hooked up after the first selection, as refresh needs the list made below.
    _tabs->setCheckBoxClickFunc(makeHandle(&TaskLongView::refresh));
    _list = addTaskList(*_panel->child("list"), "ui/new_taskrisklongitem.json", [tabs = _tabs] {
        return inHandbookOrder(proxy().getTaskListByTypeII(LONG, tabs->getCurTabIdx()));
    });
    bind(proxy().taskRiskList, &TaskLongView::refresh);
}

void TaskLongView::refresh() {
    _list->reload();
    const auto claimable = proxy().hasCanGetLongTask();
    for (int subType = ME; subType <= OTHER; ++subType) {
        UiFactory::handleNoticeWidget(_tabs->getBtnByIndex(subType), claimable[subType - 1]);
    }
    _panel->child("empty")->setVisible(!proxy().hasTaskByTypeII(LONG, _tabs->getCurTabIdx()));
}

}  // namespace gm::Task
