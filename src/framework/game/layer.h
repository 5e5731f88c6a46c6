// The six layers of a state's scene.
#pragma once

namespace fw {

/// Each value is the layer's z-order.
enum class Layer { Background = 0, Game = 1, Front = 2, Popup = 3, Float = 4, System = 999 };

}  // namespace fw
