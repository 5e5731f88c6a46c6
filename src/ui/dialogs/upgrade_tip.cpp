/*
 * The constructor makes the label first, so that initialize() can size the bubble from it before
 * joining both to the arrow and starting its actions.
 */
#include "ui/dialogs/upgrade_tip.h"

#include "platform/actions/actions.h"
#include "ui/ui_factory.h"

namespace gm::Util {
namespace {

constexpr double LIFE_TIME = 5;
constexpr double BUBBLE_PADDING = 30;

}  // namespace

UIUpgradeTip::UIUpgradeTip(std::string content)
    : Image("shengjitishi.png"), _text(UiFactory::createUiText(std::move(content), 20, FONT_COLOR::GREEN)) {}

void UIUpgradeTip::initialize() {
    const auto bubble = UiFactory::createImage("tipsdiban.png", {.anchorPoint = {0.5, 1}, .x = 20});
    bubble->setNineSlice();
    // Half the padding falls on each side: a text 100 wide gets a bubble of 130.
    bubble->setSize({_text->width() + BUBBLE_PADDING, _text->height() + BUBBLE_PADDING});
    _text->setPosition(bubble->size().center());
    bubble->addChild(_text);
    addChild(bubble);
    // This loop never finishes, so the removal below runs as an action of its own.
    runAction(pf::repeatForever(pf::sequence(pf::moveBy(0.5, {0, -10}), pf::moveBy(0.5, {0, 10}))));
    runAction(pf::sequence(pf::delay(LIFE_TIME), pf::removeSelf()));
}

}  // namespace gm::Util
