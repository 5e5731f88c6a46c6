// Whether a view hides all that lies under it, so that the layers beneath need not be drawn.
#pragma once

#include "platform/nodes/scene.h"

namespace fw {

/// The view's layer is shown and its bottom picture is an opaque one that fills the screen: a JPEG (which has no
/// alpha), drawn whole and at full opacity, whose box holds the whole screen.
bool coversTheScreen(const pf::Node& layer);

/// The state's bottom layer, the map's. It draws nothing while a layer above it holds a view that covers the screen,
/// such as a page on its backdrop: no one could see the map, and drawing it would cost as much as a screen of pixels.
class BackgroundLayer : public pf::Layer {
protected:
    pf::NodePtr cloneSelf() const override { return std::make_shared<BackgroundLayer>(*this); }
    void drawTree(pf::Renderer& renderer, const pf::DrawState& state, const pf::DrawState& childState) override;

private:
    bool isCovered() const;
};

}  // namespace fw
