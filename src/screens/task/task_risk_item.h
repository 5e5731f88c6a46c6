// The rows of the adventure handbook, and the list that holds them.
#pragma once

#include "model/task/task_data_proxy.h"
#include "ui/lists/row_list.h"

namespace gm::Task {

/// One adventure task. Its type decides what the row shows.
class TaskRiskItem {
public:
    explicit TaskRiskItem(pf::Widget& item);

    void show(const TaskRiskVo& task);

private:
    void showControls(const tables::TaskRisk& row);
    void showRecommendation(const tables::TaskRisk& row);
    void showDescription(const tables::TaskRisk& row);
    void onTouchGet() const;
    void onTouchGo() const;

    pf::NodePtr _diban;
    TaskRiskVo _task;
};

using TaskRiskList = Common::RowList<TaskRiskItem>;

/// A list that fills `holder`, and asks for its tasks whenever it is reloaded.
std::shared_ptr<TaskRiskList> addTaskList(pf::Node& holder, std::string layout,
                                          std::function<std::vector<TaskRiskVo>()> tasks);

/// Claimable tasks first, then by id; daily ones by their stars before that.
std::vector<TaskRiskVo> inHandbookOrder(std::vector<TaskRiskVo> tasks);

}  // namespace gm::Task
