/*
 * Hosts one of two contents in the same panel layer, chosen by whether the player has a guild. A
 * binding on the player's guild drives the swap, and a character event refreshes the contribution
 * figure. The button getters pass through to the guild content and give null without it.
 */
#include "screens/union/union_main_view.h"

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/widgets/label.h"
#include "screens/union/my_union_main.h"
#include "screens/union/no_union_view.h"

namespace gm::Union {

UnionMainView::UnionMainView() : View(std::string(UNION_MAIN_VIEW.name), FullScreen) {}

// Defined here, where both panel classes are complete; the header only declares them, and the
// unique pointers need the full types to delete them.
UnionMainView::~UnionMainView() = default;

void UnionMainView::initialize() {
    loadLayout("ui/new_union.json");
    // Must be set before the binding below, whose handler builds on this layer.
    _panelLayer = child<pf::Widget>("frame/bg");
    bind(unionProxy().myUnion, &UnionMainView::onMyUnionChanged);
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &UnionMainView::updateDevoteValue);
    onTap(getCloseBtn(), &UnionMainView::closeView);
    // The event reports later changes only, so the first value is written here.
    updateDevoteValue();
}

void UnionMainView::finalize() {
    _noUnion.reset();
    _myUnion.reset();
}

void UnionMainView::onMyUnionChanged(const MyUnionPtr& guild) {
    // Both contents go before a new one is built, so old and new never share the layer. A move
    // from one guild to another also rebuilds the content.
    _noUnion.reset();
    _myUnion.reset();
    if (guild)
        _myUnion = std::make_unique<MyUnionMain>(*_panelLayer, *this);
    else
        _noUnion = std::make_unique<NoUnionView>(*_panelLayer);
    child("frame/contribute")->setVisible(guild != nullptr);
}

void UnionMainView::updateDevoteValue() {
    child<pf::Label>("frame/contribute/contributeVal")->setText(std::to_string(Util::getCharacterVO().guildDonate));
}

pf::WidgetPtr UnionMainView::getUnionTrialBtn() const {
    return _myUnion ? _myUnion->getUnionTrialBtn() : nullptr;
}

pf::WidgetPtr UnionMainView::getUnionWorkBtn() const {
    return _myUnion ? _myUnion->getUnionWorkBtn() : nullptr;
}

pf::WidgetPtr UnionMainView::getCloseBtn() {
    return child<pf::Widget>("frame/ButtonClose");
}

fw::View::Targets UnionMainView::getGuideTargetByChildIndex(const GuideInfo& info) {
    return getTargetListByIndexList(info, {getUnionTrialBtn(), getUnionWorkBtn()});
}

}  // namespace gm::Union
