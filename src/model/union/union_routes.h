// The screens of the guild.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> UNION_MAIN_VIEW{"Union.UnionMainView"};
inline constexpr Route<> UNION_WORK_VIEW{"Union.WorkView"};
inline constexpr Route<> UNION_TRIAL_VIEW{"Union.UnionTrial"};

/// The overlays of the two activity maps.
inline constexpr Route<> UNION_BATTLE_MAIN_VIEW{"Union.UnionBattleMainView"};
inline constexpr Route<> UNION_BOSS_BATTLE_VIEW{"UnionBossBattleView"};

}  // namespace gm
