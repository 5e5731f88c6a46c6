/*
 * Decides at each draw whether the background layer can be skipped. The layer goes through the
 * visible layers above it, and each child there is searched downward along its lowest children for
 * an opaque picture that fills the screen. Without one, the background is drawn as usual.
 */
#include "framework/views/screen_cover.h"

#include <algorithm>

#include "platform/widgets/image.h"

namespace fw {
namespace {

/// How far down the first-drawn children a page's backdrop may lie: a modal view's wrapper, its layer, the layout's
/// root, the backdrop.
constexpr int BACKDROP_DEPTH = 4;
constexpr int FULL_OPACITY = 255;

bool drawnAtFullOpacity(const pf::Node& node) {
    // Additive blending adds to the colours beneath, so even a picture at full opacity would let
    // them through.
    if (node.opacity() != FULL_OPACITY || node.blendMode() == pf::BlendMode::Additive) return false;
    for (const pf::Node* above = node.parent(); above; above = above->parent()) {
        // An ancestor's opacity counts only if it cascades: one at 128 that does not cascade
        // leaves the node's own opacity as it is.
        if (above->cascadesOpacity() && above->opacity() != FULL_OPACITY) return false;
    }
    return true;
}

bool fillsTheScreen(const pf::Node& node) {
    const pf::Rect box = node.worldBox();
    return box.x <= 0 && box.y <= 0 && box.right() >= pf::DESIGN_SIZE.width && box.top() >= pf::DESIGN_SIZE.height;
}

bool isOpaqueBackdrop(const pf::Node& node) {
    const auto* image = dynamic_cast<const pf::Image*>(&node);
    return image && image->isVisible() && image->picture().ends_with(".jpg") && !image->pictureSize().isEmpty() &&
           !image->keepsAspect() && drawnAtFullOpacity(node) && fillsTheScreen(node);
}

/// The child drawn first, under its siblings.
const pf::Node* bottomChild(const pf::Node& node) {
    const auto& children = node.children();
    // Among equal z-orders `min_element` keeps the first in the list; a node without children
    // gives null, which ends the walk in `coversTheScreen`.
    const auto lowest =
        std::ranges::min_element(children, {}, [](const pf::NodePtr& child) { return child->zOrder(); });
    return lowest == children.end() ? nullptr : lowest->get();
}

}  // namespace

bool coversTheScreen(const pf::Node& layer) {
    if (!layer.isShown()) return false;
    const pf::Node* node = &layer;
    // Depths 0 to 3 are tested, the layer itself first: a backdrop three steps below it is found,
    // one four steps below is not.
    for (int depth = 0; depth < BACKDROP_DEPTH && node; ++depth, node = bottomChild(*node)) {
        if (isOpaqueBackdrop(*node)) return true;
    }
    return false;
}

}  // namespace fw

namespace fw {

void BackgroundLayer::drawTree(pf::Renderer& renderer, const pf::DrawState& state, const pf::DrawState& childState) {
    if (!isCovered()) pf::Layer::drawTree(renderer, state, childState);
}

/// The layers above this one hold the views' layers.
bool BackgroundLayer::isCovered() const {
    if (!parent()) return false;
    for (const pf::NodePtr& layer : parent()->children()) {
        if (layer.get() == this || layer->zOrder() <= zOrder() || !layer->isVisible()) continue;
        for (const pf::NodePtr& view : layer->children()) {
            if (coversTheScreen(*view)) return true;
        }
    }
    return false;
}

}  // namespace fw
