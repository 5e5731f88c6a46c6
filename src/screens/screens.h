// Fills the routes, presenters and link handlers of every feature that has screens.
#pragma once

namespace gm {

/// The build writes its body: it calls `registerAppleGardenScreens()`, which screens/apple_garden/screens.cpp defines
/// in this namespace, and so on for each folder. They only fill entries: no state or player exists yet.
void registerScreens();

}  // namespace gm
