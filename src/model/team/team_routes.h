// The screens of teams.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> MY_TEAM_VIEW{"MyTeamView"};

}  // namespace gm
