// The adventure handbook: daily adventures, the long journey and the spending guide.
#pragma once

#include "framework/view.h"
#include "screens/task/task_long_view.h"

namespace gm::Task {

class TaskRiskView : public fw::View {
public:
    TaskRiskView();
    void initialize() override;

    pf::WidgetPtr getCloseBtn() override { return child("bg/btnclose"); }

protected:
    void finalize() override;

private:
    void showTab(int tab);
    void onTasksChanged();

    std::shared_ptr<TabGroup> _tabs;
    std::shared_ptr<TaskRiskList> _list;
    std::optional<TaskLongView> _longView;  ///< made when its tab is first chosen
};

}  // namespace gm::Task
