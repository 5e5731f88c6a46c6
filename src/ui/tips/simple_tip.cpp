/*
 * One shared holder keeps the layer of the open tip: showing returns early while that layer
 * exists, and hiding closes it, which lets the next text through. The same hide function is handed
 * over when the layer is opened.
 */
#include "ui/tips/simple_tip.h"

#include "framework/game/state.h"
#include "framework/runtime.h"
#include "ui/tips/tip_panel.h"
#include "ui/ui_factory.h"

namespace gm::Util::UISimpleTip {
namespace {

constexpr double FONT_SIZE = 20;
constexpr double PADDING = 30;

// A type of its own gives this tip a holder apart from other kinds of tip.
struct OpenTip : Common::OpenPopup, fw::Singleton<OpenTip> {};

}  // namespace

void show(const std::string& text, pf::Vec2 corner, pf::Node* parent, int zOrder) {
    OpenTip& tip = OpenTip::getInstance();
    if (tip.layer()) return;
    const pf::WidgetPtr layer =
        parent ? tip.open(*parent, zOrder, hide) : tip.open(*fw::currentState().getLayer(fw::Layer::Float), 0, hide);

    const auto label = UiFactory::createUiText(text, FONT_SIZE);
    // The padding covers both sides, 15 each.
    const auto panel =
        Common::createTipPanel({label->width() + PADDING, label->height() + PADDING}, pf::anchor::TopLeft);
    label->setPosition(panel->size().center());
    panel->addChild(label);
    panel->setPosition(corner);
    layer->addChild(panel);
    Common::keepOnScreen(*panel);  // the corner is where a touch ended, and a tip there may reach past the edge
}

void hide() {
    OpenTip::getInstance().close();
}

}  // namespace gm::Util::UISimpleTip
