// The arena's rank view: a row of two tabs, the ranking of the cup bands and the player's own band. The rankings come
// through the arena's view command, so the view works over an open arena main view.
#pragma once

#include "framework/timer/timer.h"
#include "framework/view.h"
#include "model/arena/arena_routes.h"

namespace gm {
class TabGroup;
}

namespace gm::Arena {

struct RankData;
class RankTabI;
class RankTabII;

class RankView : public fw::View {
public:
    explicit RankView(ArenaRankArgs args);
    void initialize() override;

    int currentTab() const { return _tabIndex; }
    RankTabI* rankTab() const { return _rankTab.get(); }
    RankTabII* bandTab() const { return _bandTab.get(); }

    void showTabView(int index);
    void hideTabView();
    void onClickTabGroup(int index);

protected:
    void finalize() override;

private:
    void onClickReturnBtn();
    void onClickCloseBtn();
    void askRankData();
    void refreshRankData(const RankData& data);
    pf::Node* tabUi(int index) const;

    ArenaRankArgs _args;
    int _tabIndex = 0;
    int _maskZ = 0;
    std::shared_ptr<TabGroup> _tabs;
    std::shared_ptr<RankTabI> _rankTab;
    std::shared_ptr<RankTabII> _bandTab;
    fw::Timer _pending;
};

}  // namespace gm::Arena
