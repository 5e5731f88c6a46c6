// The screen of the server-opening contest.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> OPEN_SERVICE_VIEW{"OpenServiceView"};

}  // namespace gm
