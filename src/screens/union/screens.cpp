// Fills the routes of the guild window and its dialogs.
#include "model/core/screen_registry.h"
#include "model/union/union_routes.h"
#include "screens/union/apply_view.h"
#include "screens/union/setting_view.h"
#include "screens/union/union_activity_introduce.h"
#include "screens/union/union_battle_introduce.h"
#include "screens/union/union_battle_main_view.h"
#include "screens/union/union_boss_battle_view.h"
#include "screens/union/union_boss_rule_view.h"
#include "screens/union/union_main_view.h"
#include "screens/union/union_trial.h"
#include "screens/union/work_view.h"

namespace gm {

// Ties ten routes to what they open: eight to a view class, and the two introductions to plain
// functions that take no arguments. Callers open a screen through its route alone, as the trial
// button does with UNION_TRIAL_VIEW, and so need not know the class behind it. A new dialog of the
// guild window needs its own entry here, with its route declared among the others.
void registerUnionScreens() {
    screens().add<Union::UnionMainView>(UNION_MAIN_VIEW);
    screens().add<Union::MyUnionApplyView>(UNION_APPLY_VIEW);
    screens().add<Union::UnionSettingView>(UNION_SETTING_VIEW);
    screens().add<Union::WorkView>(UNION_WORK_VIEW);
    screens().add<Union::UnionTrial>(UNION_TRIAL_VIEW);
    screens().add<Union::UnionBossRuleView>(UNION_BOSS_RULE_VIEW);
    screens().add<Union::UnionBattleMainView>(UNION_BATTLE_MAIN_VIEW);
    screens().add<Union::UnionBossBattleView>(UNION_BOSS_BATTLE_VIEW);
    screens().add(UNION_ACTIVITY_INTRODUCE, [](NoArgs) { Union::showUnionActivityIntroduce(); });
    screens().add(UNION_BATTLE_INTRODUCE, [](NoArgs) { Union::showUnionBattleIntroduce(); });
}

}  // namespace gm
