// The screens of the guild.
#pragma once

#include "model/core/route.h"

namespace gm {

inline constexpr Route<> UNION_MAIN_VIEW{"Union.UnionMainView"};
inline constexpr Route<> UNION_WORK_VIEW{"Union.WorkView"};
inline constexpr Route<> UNION_TRIAL_VIEW{"Union.UnionTrial"};
inline constexpr Route<> UNION_APPLY_VIEW{"Union.MyUnionApplyView"};
inline constexpr Route<> UNION_SETTING_VIEW{"Union.UnionSettingView"};

/// The guild boss's stage, 1 or 2.
struct BossStageArgs {
    int stage = 1;
};

/// The introductions of the guild boss and the guild battle, with their entries, and the boss's rules.
inline constexpr Route<> UNION_ACTIVITY_INTRODUCE{"UnionActivityIntroduce"};
inline constexpr Route<> UNION_BATTLE_INTRODUCE{"UnionBattleIntroduce"};
inline constexpr Route<BossStageArgs> UNION_BOSS_RULE_VIEW{"UnionBossRuleView"};

/// The guild copy, a team dungeon.
inline constexpr Route<> UNION_DUPLICATE{"UnionDuplicate"};

/// The overlays of the two activity maps.
inline constexpr Route<> UNION_BATTLE_MAIN_VIEW{"Union.UnionBattleMainView"};
inline constexpr Route<> UNION_BOSS_BATTLE_VIEW{"UnionBossBattleView"};

}  // namespace gm
