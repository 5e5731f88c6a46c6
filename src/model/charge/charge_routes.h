// The recharge screen. Features go there through `Util::addCharge`.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> CHARGE_VIEW{"Charge.ChargeView"};

}  // namespace gm
