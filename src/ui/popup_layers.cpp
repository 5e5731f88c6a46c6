/*
 * Makes and removes the extra layers that a battle adds to the current scene. The name finds a
 * layer again, and one tag shared by these layers lets removeFightLayers() clear them without
 * knowing their names.
 */
#include "ui/popup_layers.h"

#include "framework/game/state.h"
#include "platform/nodes/scene.h"

namespace gm {
namespace {

constexpr int FIGHT_LAYER_TAG = 987233;

}  // namespace

pf::NodePtr getFightLayerByName(std::string_view name) {
    fw::State& state = fw::currentState();
    if (auto known = state.getScene()->childByName(name)) return known;
    auto layer = pf::make<pf::Layer>();
    layer->setName(std::string(name));
    layer->setTag(FIGHT_LAYER_TAG);
    const int gameZOrder = state.getLayer(fw::Layer::Game)->zOrder();
    // Layers other than the top one share the game layer's z-order, so being added later is what
    // puts them over it.
    state.getScene()->addChild(layer, name == FIGHT_TOP_LAYER ? static_cast<int>(fw::Layer::System) - 1 : gameZOrder);
    return layer;
}

void removeFightLayers() {
    const auto& scene = fw::currentState().getScene();
    while (const auto layer = scene->childByTag(FIGHT_LAYER_TAG)) layer->removeFromParent();
}

pf::NodePtr popupParent(fw::Layer layer) {
    fw::State& state = fw::currentState();
    return state.battleState ? getFightLayerByName(FIGHT_TOP_LAYER) : state.getLayer(layer);
}

}  // namespace gm
