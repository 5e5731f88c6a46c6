/*
 * Turns a touch's x within the widget into a whole percent, and places the thumb at that share of
 * the width.
 */
#include "platform/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/nodes/sprite.h"

namespace pf {

Slider::Slider() : _thumb(makePart<Sprite>(2)) {
    setKeepsDrags(true);
}

void Slider::setThumbPicture(std::string_view picture) {
    _thumb->setPicture(picture);
}

bool Slider::hitTest(Vec2 world) const {
    return LoadingBar::hitTest(world) || (_thumb->containsWorldPoint(world) && !isClippedAt(world));
}

void Slider::onCloned(const Node& original) {
    clonePart(_thumb);
    LoadingBar::onCloned(original);
}

void Slider::handleTouch(const Touch& touch) {
    if (!touch.isOver() && width() > 0) {
        // In a slider 300 wide, x 100 gives 33; past either end gives 0 or 100.
        const double wanted = std::round(std::clamp(toLocal(touch.position).x / width(), 0.0, 1.0) * 100);
        // Moves within the same percent do not run the handler again.
        if (wanted != percent()) {
            setPercent(wanted);
            _onChange(static_cast<int>(percent()));
        }
    }
    LoadingBar::handleTouch(touch);
}

void Slider::arrange() {
    LoadingBar::arrange();
    _thumb->setPosition(width() * percent() / 100, height() / 2);
}

Rect Slider::pictureBox() const {
    // A picture 10 high in a slider 30 high lies at y 10.
    const double thickness = std::min(naturalSize().height, height());
    return {0, (height() - thickness) / 2, width(), thickness};
}

}  // namespace pf
