/*
 * Runs the catch game on the update of a Drop with a single coin: the base moves the coin first,
 * then the collector tests it and sends it back when caught.
 */
#include "screens/battle/events/gold_checkpoint.h"

#include "battle/rules/fight_config.h"
#include "ui/popup_layers.h"

namespace gm::FightSpecialCheckPoint {

void GoldRole::initialize() {
    setAnchor({0, 0});
    setSize(ROLE_SIZE);
    setPosition(100, 200);
    setOnTouch([this](const pf::Touch& touch) {
        if (touch.phase == pf::TouchPhase::Moved) setX(x() + touch.delta().x);
    });
}

bool GoldRole::recvReward(Weather::Element& element) const {
    // With the half icon of 16 taken off, a coin at (150, 230) is tested at (134, 214), which lies
    // in the collector's starting box of 100 to 164 by 200 to 264.
    const bool caught = boundingBox().contains(element.getPos() - ICON_SIZE.center());
    if (caught) element.resetPos();
    return caught;
}

Gold::Gold()
    : Drop({.path = {"weather/firestar.png"},
            .count = 1,
            .speedXMin = 0,
            .speedXMax = 0,
            .speedRotMax = 2,
            .sclMin = 10,
            .sclMax = 10}),
      _role(pf::make<GoldRole>()) {
    constexpr int ABOVE_COINS = 99999;
    ui()->addChild(_role, ABOVE_COINS);
    getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER)->addChild(ui());
}

void Gold::update() {
    Drop::update();
    if (hasFinal()) return;
    for (auto& coin : _elementList) _role->recvReward(coin);
}

}  // namespace gm::FightSpecialCheckPoint
