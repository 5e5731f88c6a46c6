// The full-screen wait layer: it swallows touches at once, and shows that the game is loading after half a second.
#pragma once

namespace gm::Util::UILoadling {

/// Does nothing while the layer is up.
void show(bool showNow = false);
void hide();

}  // namespace gm::Util::UILoadling
