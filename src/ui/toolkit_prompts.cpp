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
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

/// From just left of the icon, which stands at (10, 50) at half size, to just past the words that start at 60.
pf::NodePtr gainPlate(double wordsWidth) {
    constexpr double LEFT = -20, WORDS_START = 60, PAD = 10, MIDDLE = 50;
    const double right = WORDS_START + wordsWidth + PAD;
    auto plate = UiFactory::createImage("huihediban.png", {.x = (LEFT + right) / 2, .y = MIDDLE});
    if (plate->width() > 0) plate->setScaleX((right - LEFT) / plate->width());
    plate->setName("gain_plate");
    return plate;
}

}  // namespace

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
    label->setOutline(*Common::UIStyle::outlineColor(1), 2);
    label->setAnchor({0, 0.5});
    label->setPosition(60, 50);
    label->setName("gain_label");
    notice->addChild(label);
    // A gain floats over parchment, item cells and other words as often as over the map: on a toast's dark plate,
    // which holds its icon and its words, it reads on any of them.
    const auto plate = gainPlate(label->width());
    notice->addChild(plate, -1);
    Common::FloatingText::runNodeWithSubNodes(notice, {plate, icon, label});
}

void ToolkitPrompts::powerChange(int total, int change) {
    Common::EstumateChangeTip::show(total, change);
}

void ToolkitPrompts::playSound(const std::string& effectName) {
    Common::AudioManager::getInstance().playEffectWithName(effectName);
}

}  // namespace gm
