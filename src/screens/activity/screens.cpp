// Fills the routes of the daily activities.
#include "model/core/constants.h"
#include "model/core/screen_registry.h"
#include "model/core/util.h"
#include "screens/activity/activity_info_view.h"
#include "screens/activity/activity_view.h"
#include "screens/activity/mine_war_battle_view.h"
#include "screens/activity/mine_war_rank_view.h"
#include "screens/activity/pray_scene_view.h"
#include "screens/activity/race_trial_panel_view.h"
#include "screens/activity/race_trial_reward_view.h"
#include "screens/activity/race_trial_view.h"
#include "screens/activity/retrieve_exp_view.h"
#include "screens/activity/treasure_sea_info_view.h"
#include "screens/activity/treasure_sea_panel_view.h"
#include "screens/activity/treasure_sea_reward_view.h"
#include "screens/activity/world_boss_battle_view.h"
#include "screens/activity/world_boss_inspire_award_view.h"
#include "screens/activity/world_boss_inspire_view.h"
#include "screens/activity/world_boss_report_view.h"
#include "screens/activity/world_boss_result_view.h"

namespace gm {

// Ties each route to what opens it, in two forms. The template form names a view class to be shown
// for the route; the other takes a function, used where arguments must be checked first or where
// the route leads into another view. A route's arguments must fit the constructor or function
// given here, as DifficultyArgs does for RaceTrialRewardView.
void registerActivityScreens() {
    screens().add<Activity::ActivityView>(ACTIVITY_VIEW);
    screens().add(ACTIVITY_INFO_VIEW, &Activity::ActivityInfoView::open);
    // The entry panels open in the popup that holds them.
    screens().add(WORLD_BOSS_VIEW, [](NoArgs) { ACTIVITY_INFO_VIEW.open({SYSTEM_ID::WORLDBOSS}); });
    // Takes no arguments and hands over to ActivityInfoView, as the world boss route above does;
    // PRAY_SCENE_VIEW below is a separate route with its own view.
    screens().add(PRAY_INFO_VIEW, [](NoArgs) { Activity::ActivityInfoView::openPrayer(); });
    screens().add<Activity::PraySceneView>(PRAY_SCENE_VIEW);
    screens().add<Activity::RetrieveExpView>(RETRIEVE_EXP_VIEW);
    screens().add<Activity::RaceTrialView>(RACE_TRIAL_VIEW);
    // The race is checked before the view is made, because the panel's constructor keeps the table
    // row it finds and initialize reads it without a null check. A race without a trial therefore
    // opens nothing and shows no message.
    screens().add(RACE_TRIAL_PANEL_VIEW, [](RaceTrialPanelArgs args) {
        if (Activity::RaceTrialPanelView::knows(args.type))
            Util::addView(std::make_shared<Activity::RaceTrialPanelView>(args));
    });
    screens().add<Activity::RaceTrialRewardView>(RACE_TRIAL_REWARD_VIEW);
    screens().add<Activity::TreasureSeaInfoView>(TREASURE_SEA_INFO_VIEW);
    // Guarded in the same way by mode: an unknown one ends here, before a panel is constructed.
    screens().add(TREASURE_SEA_PANEL_VIEW, [](TreasureModeArgs args) {
        if (Activity::TreasureSeaPanelView::knows(args.mode))
            Util::addView(std::make_shared<Activity::TreasureSeaPanelView>(args));
    });
    screens().add<Activity::TreasureSeaRewardView>(TREASURE_SEA_REWARD_VIEW);
    screens().add<Activity::WorldBossBattleView>(WORLD_BOSS_BATTLE_VIEW);
    screens().add<Activity::WorldBossBattleResultView>(WORLD_BOSS_BATTLE_RESULT_VIEW);
    screens().add<Activity::WorldBossInspireView>(WORLD_BOSS_INSPIRE_VIEW);
    screens().add<Activity::WorldBossInspireAwardView>(WORLD_BOSS_INSPIRE_AWARD_VIEW);
    screens().add<Activity::WorldBossReportView>(WORLD_BOSS_REPORT_VIEW);
    screens().add<Activity::WorldBossLastReportView>(WORLD_BOSS_LAST_REPORT_VIEW);
    screens().add<Activity::MineWarfareBattleView>(MINE_WARFARE_BATTLE_VIEW);
    screens().add<Activity::MineWarfareRankView>(MINE_WARFARE_RANK_VIEW);
}

}  // namespace gm
