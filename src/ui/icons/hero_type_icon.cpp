/*
 * Shows a role type's picture and, when a touch ends on it, a matching tip on the current state's
 * popup layer. `setHeroType` keeps the type and the picture in step.
 */
#include "ui/icons/hero_type_icon.h"

#include "framework/game/state.h"
#include "model/core/context.h"
#include "ui/tips/simple_tip.h"

namespace gm::Util {
namespace {

/// The tip goes with the picture, also for the types 11 to 13 and unknown ones.
std::string tipOf(int heroType) {
    switch (heroType) {
        case 1:
        case 11: return "物攻：物攻型英雄\n建议放在阵位后排";
        case 2:
        case 12: return "防御：防御型英雄\n建议放在阵位前排";
        case 3:
        case 13: return "辅助：辅助型英雄\n建议放在阵位中排";
        default: return "法攻：法攻型英雄\n建议放在阵位后排";
    }
}

}  // namespace

void UIHeroTypeIcon::initialize() {
    setHeroType(_heroType);
    // The handler reads `_heroType` at the time of the touch, so it needs no renewal when the type
    // changes.
    setOnTouch([this](const pf::Touch& touch) {
        if (touch.phase != pf::TouchPhase::Ended) return;
        UISimpleTip::show(tipOf(_heroType), touch.position, fw::currentState().getLayer(fw::Layer::Popup).get());
    });
}

void UIHeroTypeIcon::setHeroType(int heroType) {
    _heroType = heroType;
    setPicture(Context::getHeroTypePath(heroType));
}

}  // namespace gm::Util
