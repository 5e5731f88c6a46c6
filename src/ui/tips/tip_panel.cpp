/*
 * Makes the panels of small popups, moves them into view and tracks the one layer that may be
 * open. The layer lives in its parent's tree, and `OpenPopup` holds it only weakly, so its methods
 * go by whether the layer still exists and still has a parent.
 */
#include "ui/tips/tip_panel.h"

#include <algorithm>

#include "ui/ui_factory.h"

namespace gm::Common {

std::shared_ptr<pf::Image> createTipPanel(pf::Size size, pf::Vec2 anchor) {
    auto panel = UiFactory::createImage("tipsdiban.png", {.anchorPoint = anchor});
    panel->setNineSlice();
    panel->setSize(size);
    return panel;
}

void keepOnScreen(pf::Node& panel) {
    // A box from 600 to 700 on a screen 640 wide moves 60 left; one already inside gets a zero
    // shift and is not touched.
    const pf::Rect box = panel.worldBox();
    // Of a panel larger than the screen, the top left stays in view.
    const pf::Vec2 shift{std::max(-box.x, std::min(0.0, pf::DESIGN_SIZE.width - box.right())),
                         std::min(pf::DESIGN_SIZE.height - box.top(), std::max(0.0, -box.y))};
    if (shift != pf::Vec2()) panel.setPosition(panel.parent()->toLocal(panel.worldPosition() + shift));
}

// The pivot's position is taken as its centre. An exact fit counts as no room.
RoomAround::RoomAround(const pf::Node& pivot, pf::Size panel) {
    const pf::Vec2 point = pivot.worldPosition();
    const pf::Vec2 half = pivot.size().center();
    right = pf::DESIGN_SIZE.width - point.x - half.x > panel.width;
    left = point.x - half.x > panel.width;
    above = pf::DESIGN_SIZE.height - point.y - half.y > panel.height;
    below = point.y - half.y > panel.height;
}

pf::WidgetPtr OpenPopup::open(pf::Node& parent, int zOrder, std::function<void()> onTap) {
    // Without this the earlier layer would stay on screen with no handle left to remove it.
    close();
    const auto layer = pf::make<pf::TouchLayer>();
    layer->setOnTap(std::move(onTap));
    parent.addChild(layer, zOrder);
    _layer = layer;
    return layer;
}

pf::WidgetPtr OpenPopup::layer() const {
    const pf::WidgetPtr layer = _layer.lock();
    return layer && layer->parent() ? layer : nullptr;
}

void OpenPopup::close() {
    if (const pf::WidgetPtr open = layer()) open->removeFromParent();
    _layer.reset();
}

}  // namespace gm::Common
