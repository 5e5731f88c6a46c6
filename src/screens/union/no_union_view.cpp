/*
 * Runs the guild window of a player without a guild by switching between four panels in one layer.
 * The tab group reports the chosen index to onTouchTabBtn, which has the switch show the matching
 * panel; the constructor makes the same call for the first tab.
 */
#include "screens/union/no_union_view.h"

#include "model/union/union_data_proxy.h"
#include "screens/union/create_view.h"
#include "screens/union/union_lists.h"
#include "ui/choices/tab_group.h"

namespace gm::Union {

NoUnionView::NoUnionView(pf::Widget& panelLayer) : _panelLayer(&panelLayer) {
    _tabs = panelLayer.child("tabs")->add<TabGroup>(TabGroup::Names{"推荐公会", "创建公会", "查找公会", "顶级公会"});
    _tabs->setCheckBoxClickFunc(makeHandle([this](int index) { onTouchTabBtn(index); }));
    onTouchTabBtn(ADVICE);
    // With no advised guild to join, the mark points the player to founding one.
    bind(unionProxy().adviceList, [this] { _tabs->showNotice(CREATE, unionProxy().getAdviceList().empty()); });
}

NoUnionView::~NoUnionView() {
    _tabs->finalize();
}

void NoUnionView::onTouchTabBtn(int index) {
    auto& layer = *_panelLayer;
    switch (index) {
        case ADVICE: return _panels.show("AdviceView", [&] { return std::make_unique<AdviceView>(layer); });
        case CREATE: return _panels.show("CreateView", [&] { return std::make_unique<CreateView>(layer); });
        case SEARCH: return _panels.show("UnionSearch", [&] { return std::make_unique<UnionSearch>(layer); });
        case TOP: return _panels.show("UnionTop", [&] { return std::make_unique<UnionTop>(layer); });
        default: return;
    }
}

}  // namespace gm::Union
