// The rules and rewards of the guild boss, a tab for each of its two stages: the stage's map, its rules, and the
// monsters of the stage with what each can drop.
#pragma once

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/union/union_routes.h"

namespace tables {
struct GuildBoss;
}

namespace gm {
class TabGroup;
}

namespace gm::Union {

class UnionBossRuleView : public fw::View {
public:
    explicit UnionBossRuleView(BossStageArgs args = {});
    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;
    pf::WidgetPtr getCloseBtn() override;

protected:
    void finalize() override;

private:
    void onTouchTabBtn(int touchIndex);
    void showRule(int stage);
    void initListView(int stage);
    /// Entries beyond the row's cells do not show.
    void addListViewItem(const tables::GuildBoss& itemInfo);
    void stopLoading();

    int _stage;
    pf::NodePtr _rowTemplate;
    std::shared_ptr<TabGroup> _tabs;
    fw::Timer _listTimer;
    fw::Timer _rewardItemTimer;
};

}  // namespace gm::Union
