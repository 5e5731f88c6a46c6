// The handbook's page of long-term tasks: four kinds, each with its own list.
#pragma once

#include "framework/scope.h"
#include "screens/task/task_risk_item.h"
#include "ui/choices/tab_group.h"

namespace gm::Task {

/// Dresses the page's panel of the handbook's layout.
class TaskLongView : public fw::Scope {
public:
    explicit TaskLongView(pf::NodePtr panel) : _panel(std::move(panel)) {}
    void initialize();

private:
    void refresh();

    pf::NodePtr _panel;
    std::shared_ptr<TabGroup> _tabs;
    std::shared_ptr<TaskRiskList> _list;
};

}  // namespace gm::Task
