// The suggestion form.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> GM_MAIL_VIEW{"GMMailView"};

}  // namespace gm
