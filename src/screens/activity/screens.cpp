// Fills the routes of the daily activities.
#include "model/core/screen_registry.h"
#include "screens/activity/activity_info_view.h"
#include "screens/activity/activity_view.h"
#include "screens/activity/retrieve_exp_view.h"
#include "screens/activity/world_boss_battle_view.h"
#include "screens/activity/world_boss_inspire_view.h"
#include "screens/activity/world_boss_report_view.h"
#include "screens/activity/world_boss_result_view.h"

namespace gm {

void registerActivityScreens() {
    screens().add<Activity::ActivityView>(ACTIVITY_VIEW);
    screens().add(ACTIVITY_INFO_VIEW, &Activity::ActivityInfoView::open);
    screens().add<Activity::RetrieveExpView>(RETRIEVE_EXP_VIEW);
    screens().add<Activity::WorldBossBattleView>(WORLD_BOSS_BATTLE_VIEW);
    screens().add<Activity::WorldBossBattleResultView>(WORLD_BOSS_BATTLE_RESULT_VIEW);
    screens().add<Activity::WorldBossInspireView>(WORLD_BOSS_INSPIRE_VIEW);
    screens().add<Activity::WorldBossInspireAwardView>(WORLD_BOSS_INSPIRE_AWARD_VIEW);
    screens().add<Activity::WorldBossReportView>(WORLD_BOSS_REPORT_VIEW);
    screens().add<Activity::WorldBossLastReportView>(WORLD_BOSS_LAST_REPORT_VIEW);
}

}  // namespace gm
