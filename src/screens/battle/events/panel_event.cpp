/*
 * Carries a panel from its layout file to the battle's UI layer, and reports to the server with
 * 13011 when it is taken down.
 */
#include "screens/battle/events/panel_event.h"

#include "battle/flow/fight_manager.h"
#include "platform/layout/layout.h"
#include "platform/nodes/tree_pictures.h"
#include "ui/popup_layers.h"

namespace gm::FightSpecialEvent {

void PanelEvent::initialize() {
    constexpr int ABOVE_PANELS = 20;
    _widget = pf::loadLayout(_layout);
    getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER)->addChild(_widget, ABOVE_PANELS);
    // Filled before the decoding is asked for, so that pictures set by the event are waited for
    // too.
    fill();
    if (pf::decodePicturesAhead(*_widget)) return;
    _widget->setVisible(false);
    _showing = every(0, &PanelEvent::showWhenDecoded);
}

void PanelEvent::showWhenDecoded() {
    if (!_widget || !pf::decodePicturesAhead(*_widget)) return;
    _widget->setVisible(true);
    _showing.invalidate();
}

void PanelEvent::fightEnd(const WaveEnd& end) {
    if (hasEnded()) return Def::fightEnd(end);
    // Kept for finalize to send; if no result comes in while the panel is up, RESULT_LOST goes
    // out.
    _result = end.result;
}

void PanelEvent::finalize() {
    if (hasEnded()) return;
    endScope();
    FightManager::getInstance().net().send13011(_result);
    if (const auto widget = std::exchange(_widget, nullptr)) widget->removeFromParent();
}

}  // namespace gm::FightSpecialEvent
