/*
 * Sets up a rectangle whose colour's alpha becomes the node's opacity, and fills it when drawn.
 */
#include "platform/nodes/scene.h"

#include "platform/render/renderer.h"

namespace pf {

ColorLayer::ColorLayer(Color color, Size size) {
    Node::setSize(size);
    setColor(color);
    setOpacity(color.a);
    setCascadeOpacity(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(Rect({}, size()), state);
}

}  // namespace pf
