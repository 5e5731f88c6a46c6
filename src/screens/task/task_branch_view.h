// The list of the player's branch tasks, each with a button that claims its reward or leads to it.
#pragma once

#include "framework/view.h"
#include "model/task/task_record.h"
#include "platform/widgets/list_view.h"

namespace gm {

class TaskBranchView : public fw::View {
public:
    TaskBranchView();
    void initialize() override;

    /// 1 the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override;

private:
    void UpdateView();
    void addTaskItem(const TaskPtr& task);

    std::shared_ptr<pf::ListView> _list;
    pf::NodePtr _prototype;
    fw::Timer _rowTimer;
};

}  // namespace gm
