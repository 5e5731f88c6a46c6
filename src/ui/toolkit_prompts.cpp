#include "ui/toolkit_prompts.h"

#include <fmt/core.h>

#include "model/core/audio_manager.h"
#include "model/pack/check_item.h"
#include "ui/dialogs/floating_text.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/power_change_tip.h"
#include "ui/icons/item_icon.h"
#include "ui/motion/text_effect.h"
#include "ui/popup_layers.h"
#include "ui/text/label_helpers.h"
#include "ui/ui_style.h"

namespace gm {

void ToolkitPrompts::toast(const std::string& text) {
    Common::FloatingText::runText(text);
}

void ToolkitPrompts::toastWithColor(const std::string& markup) {
    Common::FloatingText::runTextWithColor(markup);
}

void ToolkitPrompts::pictureText(const std::string& pictureId, const std::string& style) {
    Util::UITextEffect::play(*popupParent(fw::Layer::Float), pictureId, {.style = style});
}

void ToolkitPrompts::confirm(Confirm box) {
    Common::MessageBox::show(std::move(box));
}

void ToolkitPrompts::showBusy(Busy busy) {
    Common::FreezingView::show(std::move(busy));
}

void ToolkitPrompts::closeBusy() {
    Common::FreezingView::close();
}

void ToolkitPrompts::gainedItem(int templateId, std::int64_t amount) {
    const auto notice = pf::make<pf::Widget>();
    notice->setSize({200, 100});
    const auto icon = notice->add<Util::UIItemIcon>(true);
    icon->setItemId(templateId);
    icon->setScale(0.5);
    icon->setPosition(10, 50);
    const auto label =
        Util::labelWithStyleID(fmt::format("获得{}x{}", Pack::CheckItem::checkName(templateId), amount), 4);
    // It has no plate, and floats over parchment as often as over the map.
    label->setOutline(*Common::UIStyle::outlineColor(1), 2);
    label->setAnchor({0, 0.5});
    label->setPosition(60, 50);
    label->setName("gain_label");
    notice->addChild(label);
    Common::FloatingText::runNodeWithSubNodes(notice, {icon, label});
}

void ToolkitPrompts::powerChange(int total, int change) {
    Common::EstumateChangeTip::show(total, change);
}

void ToolkitPrompts::playSound(const std::string& effectName) {
    Common::AudioManager::getInstance().playEffectWithName(effectName);
}

}  // namespace gm
