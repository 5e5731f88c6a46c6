/*
 * Runs the rank screen as a shell around two tab panels, each built the first time it is shown and
 * kept until the view is finalized. A tab switch hides the old panel and raises the new one, using
 * the z-order of a mask layer as the dividing line. The ranking is asked for by a state event, and
 * the answer comes back as another event, which is applied to the ranking panel after a short
 * wait.
 */
#include "screens/arena/arena_rank_view.h"

#include "model/arena/arena_events.h"
#include "model/core/view_lists.h"
#include "screens/arena/arena_rank_tabs.h"
#include "ui/choices/tab_group.h"

namespace gm::Arena {
namespace {

constexpr double ANSWER_DELAY = 0.2;
enum TAB { RANKING = 1, MY_BAND = 2 };

}  // namespace

RankView::RankView(ArenaRankArgs args) : View(std::string(ARENA_RANK_VIEW.name)), _args(args) {}

void RankView::initialize() {
    View::initialize();
    loadLayout("ui/new_arena_rank_view.json");
    // The mask's own depth is the pivot: a shown panel sits one above it and a hidden one sits one
    // below.
    _maskZ = child("View/View_PanelTabView/View_PanelTabView_HideLayer")->zOrder();
    _tabs = child("View/tabs")->add<TabGroup>(TabGroup::Names{"排行榜", "我的杯段"});
    _tabs->setCheckBoxClickFunc(makeHandle(&RankView::onClickTabGroup));

    const auto back = child("View/BtnReturn");
    back->setVisible(!_args.hideReturn);
    onTap(back, &RankView::onClickReturnBtn);
    onTap("View/BtnClose", &RankView::onClickCloseBtn);
    // Registered before the request goes out, so that an answer cannot arrive without a handler.
    addEventHandler(ARENA.RES_ARENA_RANK_DATA, &RankView::refreshRankData);
    askRankData();
    showTabView(_args.tabIndex == MY_BAND ? MY_BAND : RANKING);
    // showTabView has already set _tabIndex, so if this selection calls back into onClickTabGroup,
    // the call returns at once.
    _tabs->setSelectedIndex(_tabIndex);
}

void RankView::onClickReturnBtn() {
    closeView();
}

/// Closes the arena too, unless the view was opened without its way back.
void RankView::onClickCloseBtn() {
    if (_args.hideReturn) return closeView();
    GlobalViewCtl::closeMainStateViewList();
}

void RankView::askRankData() {
    sendStateEvent(ARENA.ASK_ARENA_RANK_DATA, _args.rankScore);
}

// Null for a tab that is not built yet and for the starting index 0, which lets hideTabView run
// before anything is shown.
pf::Node* RankView::tabUi(int index) const {
    if (index == RANKING && _rankTab) return _rankTab->ui().get();
    if (index == MY_BAND && _bandTab) return _bandTab->ui().get();
    return nullptr;
}

void RankView::showTabView(int index) {
    const auto area = child("View/View_PanelTabView");
    if (index == RANKING && !_rankTab) {
        _rankTab = std::make_shared<RankTabI>();
        _rankTab->setRankScore(_args.rankScore);
        area->addChild(_rankTab->ui());
    } else if (index == MY_BAND && !_bandTab) {
        _bandTab = std::make_shared<RankTabII>();
        _bandTab->setRankScore(_args.rankScore);
        area->addChild(_bandTab->ui());
    }
    pf::Node* shown = tabUi(index);
    if (!shown) return;
    shown->setVisible(true);
    shown->setZOrder(_maskZ + 1);
    _tabIndex = index;
}

void RankView::hideTabView() {
    if (pf::Node* current = tabUi(_tabIndex)) {
        current->setVisible(false);
        current->setZOrder(_maskZ - 1);
    }
}

void RankView::onClickTabGroup(int index) {
    if (index == _tabIndex) return;
    hideTabView();
    showTabView(index);
}

/// Only the last of answers that come close together is applied, and only while the ranking is shown.
void RankView::refreshRankData(const RankData& data) {
    // Each answer restarts the wait: with answers at 0 and 0.1 seconds, the list is set once, at
    // 0.3, from the second.
    _pending.invalidate();
    _pending = after(ANSWER_DELAY, [this, data] {
        if (_tabIndex == RANKING && _rankTab) _rankTab->setRankListData(data);
    });
}

void RankView::finalize() {
    _tabs->finalize();
    // The waiting callback holds this view's pointer, so it is cancelled before the panels are
    // torn down.
    _pending.invalidate();
    if (_rankTab) _rankTab->finalize();
    if (_bandTab) _bandTab->finalize();
    View::finalize();
}

}  // namespace gm::Arena
