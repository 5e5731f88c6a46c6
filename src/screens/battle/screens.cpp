/*
 * Installs the fight view manager as the battle presenter and ties three routes to the view
 * classes that they open, which has to happen before those routes are used.
 */
#include "model/core/screen_registry.h"
#include "screens/battle/fight_view_manager.h"
#include "screens/battle/panels/trusteeship_views.h"
#include "screens/battle/results/extract_box_view.h"
#include "screens/battle/results/turn_reward_view.h"

namespace gm {

void registerBattleScreens() {
    fw::Runtime::current().install<BattlePresenter, FightViewManager>();
    screens().add<Fight::TrusteeshipView>(TRUSTEESHIP_VIEW);
    screens().add<TurnRewardView>(TURN_REWARD_VIEW);
    screens().add<HeroRoad::ExtractBoxView>(EXTRACT_BOX_VIEW);
}

}  // namespace gm
