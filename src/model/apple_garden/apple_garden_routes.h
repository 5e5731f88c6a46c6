// The screens of the apple garden.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> APPLE_GARDEN_VIEW{"AppleGarden.MainView"};
/// The players whom a worker may ask for help.
inline constexpr Route<> APPLE_SOS_VIEW{"AppleGarden.SosView"};

}  // namespace gm
