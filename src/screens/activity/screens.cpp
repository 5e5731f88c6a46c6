// Fills the routes of the daily activities.
#include "model/core/screen_registry.h"
#include "screens/activity/activity_view.h"
#include "screens/activity/world_boss_battle_view.h"
#include "screens/activity/world_boss_inspire_view.h"
#include "screens/activity/world_boss_result_view.h"

namespace gm {

void registerActivityScreens() {
    screens().add<Activity::ActivityView>(ACTIVITY_VIEW);
    screens().add<Activity::WorldBossBattleView>(WORLD_BOSS_BATTLE_VIEW);
    screens().add<Activity::WorldBossBattleResultView>(WORLD_BOSS_BATTLE_RESULT_VIEW);
    screens().add<Activity::WorldBossInspireView>(WORLD_BOSS_INSPIRE_VIEW);
    screens().add<Activity::WorldBossInspireAwardView>(WORLD_BOSS_INSPIRE_AWARD_VIEW);
}

}  // namespace gm
