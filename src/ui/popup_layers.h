// Where popups go: a layer of the current state, or during a battle the battle's top layer.
#pragma once

#include <string_view>

#include "framework/game/layer.h"
#include "platform/nodes/node.h"

namespace gm {

inline constexpr std::string_view FIGHT_TOP_LAYER = "fight_top_layer";

/// A battle layer of the current state, made at first use. The top layer lies under the system layer only; any other
/// lies just over the game layer.
pf::NodePtr getFightLayerByName(std::string_view name);
/// Removes the battle layers with all they hold; for the end of a battle.
void removeFightLayers();

/// The battle's top layer while the state shows a battle, and else `layer`.
pf::NodePtr popupParent(fw::Layer layer);

}  // namespace gm
