/*
 * Runs an announcement in two stages: a plate with its icon waits for a tap, then the icon flies
 * off alone and, by default, the view closes. initialize makes the layer and the dim backdrop
 * before initComponent, since the create methods add to them. The icon hangs on the layer itself,
 * so beginFly can remove the backdrop with all the rest. initComponent must have called
 * createFlyImg, as beginFly moves that image.
 */
#include "screens/unlock/function_open_view.h"

#include <cmath>

#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/widgets/panel.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm {
namespace {

constexpr pf::Size PLATE_SIZE{401, 125};
constexpr double SECONDS_AFTER_LANDING = 0.05;
constexpr double DESC_WIDTH = 220;
constexpr double DESC_SIZE = 22;
constexpr double DESC_LEADING = 5;
/// The plate's frame, which a line of the description must not touch.
constexpr double PLATE_FRAME = 6;

}  // namespace

void FunctionOpenView::initialize() {
    addToLayer();
    setModal(true);
    onTap(getLayer()->shared<pf::Widget>(), [this] {
        // Taps during the flight are ignored, or each could start another one.
        if (!_isFlying) onTapped();
    });
    initOpenCfgData();
    createMode();
    initComponent();
}

void FunctionOpenView::createMode() {
    const auto dim = getLayer()->add<pf::Panel>(pf::DESIGN_SIZE);
    dim->setBackgroundColor(pf::Color(61, 61, 61).withAlpha(140));
    _backdrop = dim;
}

void FunctionOpenView::createBg() {
    _bg = _backdrop->add<pf::Image>("tipsdiban.png");
    _bg->setNineSlice();
    _bg->setSize(PLATE_SIZE);
    _bg->setPosition(pf::DESIGN_SIZE.center());

    const auto arrow = UiFactory::createImage("58_48_skillOpenarrow.png", {.x = PLATE_SIZE.width / 2 - 120, .y = 150});
    _bg->addChild(arrow, 100);
    bob(*arrow);
}

void FunctionOpenView::createFlyImg() {
    _flyImg = getLayer()->add<pf::Image>(getFlyImgPath());
    _flyImg->setPosition(iconPosition());
}

std::shared_ptr<pf::Label> FunctionOpenView::createLbl(std::string text, pf::Vec2 position) {
    const auto label = _backdrop->add<pf::Label>(std::move(text), 22);
    label->setOutline(*Common::UIStyle::outlineColor(1), 2);
    label->setPosition(position);
    return label;
}

void FunctionOpenView::createDesc(std::string_view text, int color, double top) {
    const auto field = _bg->add<RichTextField>();
    // Legibility: a leading of 5 runs a third line over the plate's lower frame, so it shrinks until the lines fit.
    for (double leading = DESC_LEADING; leading >= 0; --leading) {
        field->setText(text, DESC_WIDTH, DESC_SIZE, color, RichTextField::ALL_LINES, leading);
        // With top at 100, a height of 94 or less ends the search; if no leading fits, the text
        // keeps the last one, 0.
        if (field->getSize().height <= top - PLATE_FRAME) break;
    }
    field->setPosition(155, top);
}

void FunctionOpenView::beginFly() {
    _isFlying = true;
    _backdrop->removeFromParent();
    const pf::Vec2 target = getOpenTargetPosition();
    const pf::Vec2 way = target - _flyImg->position();
    // The time follows the distance, so the speed is the same wherever the target lies: 300 across
    // and 400 up make 500, which at 600 a second takes about 0.83 seconds.
    _flyImg->runAction(pf::sequence(pf::moveTo(std::hypot(way.x, way.y) / FLY_SPEED, target),
                                    pf::delay(SECONDS_AFTER_LANDING),
                                    pf::call(makeHandle(&FunctionOpenView::flyCompleteCallBack))));
}

pf::Vec2 FunctionOpenView::iconPosition() {
    return pf::DESIGN_SIZE.center() - pf::Vec2(119, 0);
}

void FunctionOpenView::bob(pf::Node& node) {
    // Up 12 and back 12, so the node does not drift however long it runs.
    node.runAction(pf::repeatForever(pf::sequence(pf::moveBy(0.4, {0, 12}), pf::moveBy(0.4, {0, -12}))));
}

}  // namespace gm
