#include "ui/models/ground_shadow.h"

#include "platform/render/renderer.h"

namespace gm::Plugin {

void GroundShadow::drawOnGround(pf::Renderer& renderer, const pf::DrawState& state) const {
    // The painted shadow is black: a tint darkens it no further.
    pf::DrawState black = state;
    black.color = pf::Color{0, 0, 0, state.color.a};
    renderer.fillSoftOval(pf::Rect({}, size()), black);
}

}  // namespace gm::Plugin
