/*
 * Ties the skip button to the object's lifetime: the constructor hangs it on the popup layer, 100
 * left of and 50 below the design area's top right corner, and the destructor takes it off.
 */
#include "story/skip_button.h"

#include "platform/engine.h"
#include "platform/widgets/button.h"
#include "ui/popup_layers.h"

namespace gm::Battle {

BattleSkipView::BattleSkipView(std::function<void()> onSkip) {
    const auto button = pf::make<pf::Button>("anniu_lan_zhong.png");
    button->setName("skip_story");
    button->setTitle("跳过剧情");
    button->setTitleFontSize(22);
    button->setPosition(pf::DESIGN_SIZE.width - 100, pf::DESIGN_SIZE.height - 50);
    button->setOnTap(std::move(onSkip));
    popupParent(fw::Layer::Popup)->addChild(button, 9999);
    _button = button;
}

BattleSkipView::~BattleSkipView() {
    _button->removeFromParent();
}

}  // namespace gm::Battle
