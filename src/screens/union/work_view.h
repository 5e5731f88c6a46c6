// The guild work screen: the player's contribution and gold, and a row of work posts with the posts still locked.
#pragma once

#include <memory>
#include <vector>

#include "framework/view.h"
#include "model/union/union_records.h"
#include "screens/union/work_item.h"

namespace gm::Union {

class WorkItem;

class WorkView : public fw::View {
public:
    WorkView();
    ~WorkView() override;
    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;
    pf::WidgetPtr getCloseBtn() override;

    void updateDevoteValue();
    void updateSingleWorkInfo(const WorkVo& post);
    void updateHeroInfo(const std::string& effect);

    const std::vector<std::unique_ptr<WorkItem>>& items() const { return _items; }

protected:
    void finalize() override;

private:
    void buildList();
    void addItem(WorkData data);

    std::vector<std::unique_ptr<WorkItem>> _items;
};

/// The guild levels and player levels at which the posts still locked open.
std::vector<int> getLimitUnionLevel(int guildLevel);
std::vector<int> getLimitRoleLevel(int playerLevel);

}  // namespace gm::Union
