#include "screens/battle/events/panel_event.h"

#include "battle/flow/fight_manager.h"
#include "platform/layout/layout.h"
#include "ui/popup_layers.h"

namespace gm::FightSpecialEvent {

PanelEvent::PanelEvent(std::string_view layout) : _widget(pf::loadLayout(layout)) {
    constexpr int ABOVE_PANELS = 20;
    getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER)->addChild(_widget, ABOVE_PANELS);
}

void PanelEvent::fightEnd(const WaveEnd& end) {
    if (hasEnded()) return Def::fightEnd(end);
    _result = end.result;
}

void PanelEvent::finalize() {
    if (hasEnded()) return;
    endScope();
    FightManager::getInstance().net().send13011(_result);
    std::exchange(_widget, nullptr)->removeFromParent();
}

}  // namespace gm::FightSpecialEvent
