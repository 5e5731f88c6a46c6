// The mailbox.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> EMAIL_VIEW{"EmailView"};

}  // namespace gm
