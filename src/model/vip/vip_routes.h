// The screen of the VIP levels.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> VIP_VIEW{"VipView"};

}  // namespace gm
