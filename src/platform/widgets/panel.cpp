/*
 * Fills its rectangle with the background colour times the colour it is drawn with, and skips a
 * fully transparent background.
 */
#include "platform/widgets/panel.h"

#include "platform/render/renderer.h"

namespace pf {

Panel::Panel(Size size) {
    setAnchor(anchor::BottomLeft);
    Image::setSize(size);
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (_background.a == 0) return;
    DrawState filled = state;
    filled.color = state.color * _background;
    renderer.fillRect({{}, size()}, filled);
}

}  // namespace pf
