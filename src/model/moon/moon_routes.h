// The moon formation's screen, by its view name. No screen serves it yet: the town offers no way to it, and the
// view lists already name it for when one does.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> MOON_MAIN_VIEW{"Moon.MainView"};

}  // namespace gm
