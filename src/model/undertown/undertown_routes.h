// The screen of the underground city. The proxy's `addUndertownView` opens it after the entry checks.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> UNDERTOWN_VIEW{"UndertownView"};

}  // namespace gm
