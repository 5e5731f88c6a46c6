/*
 * Decides whether a widget takes touches, and turns those it gets into a pressed state and handler
 * calls.
 */
#include "platform/widgets/widget.h"

namespace pf {

Widget::Widget() {
    setAnchor(anchor::Center);
}

void Widget::activate() {
    const Vec2 middle = toWorld(size().center());
    // The qualified call passes over overrides, so activating a slider does not move it to 50.
    Widget::handleTouch({TouchPhase::Ended, middle, middle, middle});
}

bool Widget::isTouchEnabled() const {
    return _touchEnabled.value_or(isControl() || hasTapHandler() || _filter);
}

bool Widget::takesTouches() const {
    return isTouchEnabled() && (isVisible() || _touchableWhenHidden) && (!parent() || parent()->isShown());
}

void Widget::setBright(bool bright) {
    _bright = bright;
    onBrightChanged();
    onStateChanged();
}

void Widget::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    setBright(enabled);
}

void Widget::onCloned(const Node& /*original*/) {
    // The copy may have been made during a press; this also runs `onStateChanged`.
    setPressed(false);
}

void Widget::handleTouch(const Touch& touch) {
    // A handler may drop the last other reference, and `onTapped` still has to run.
    const NodePtr keepAlive = shared();
    setPressed(!touch.isOver() && hitTest(touch.position));
    _onTouch(touch);
    if (touch.phase != TouchPhase::Ended) return;
    _onTap();
    onTapped();
}

void Widget::setPressed(bool pressed) {
    if (_pressed == pressed) return;
    _pressed = pressed;
    onStateChanged();
}

TouchLayer::TouchLayer() {
    setAnchor(anchor::BottomLeft);
    Node::setSize(DESIGN_SIZE);
}

}  // namespace pf
