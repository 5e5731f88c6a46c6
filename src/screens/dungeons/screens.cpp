// Fills the routes of the campaign and the burning crusade.
#include "model/core/screen_registry.h"
#include "screens/dungeons/award_confirm_panel.h"
#include "screens/dungeons/burning_crusade_partner_view.h"
#include "screens/dungeons/burning_crusade_rewards.h"
#include "screens/dungeons/burning_crusade_view.h"
#include "screens/dungeons/hunter_sweep_award_view.h"
#include "screens/dungeons/hunter_sweeping_view.h"
#include "screens/dungeons/hunters_hall_fight_view.h"
#include "screens/dungeons/hunters_hall_map.h"
#include "screens/dungeons/hunters_hall_view.h"

namespace gm {

// Pairs each route with the view class that it opens, so that screens can reach one another by
// route alone: the map opens the chapter screen without including its header, and the chapter
// screen opens the map in the same way. A class's constructor has to accept the arguments that its
// route's open passes, as HuntersHallMap takes HuntersHallMapArgs. A new screen here needs both
// its header and its line.
void registerDungeonsScreens() {
    screens().add<HuntersHall::HuntersHallMap>(HUNTERS_HALL_MAP);
    screens().add<HuntersHall::HuntersHallView>(HUNTERS_HALL_VIEW);
    screens().add<HuntersHall::HuntersHallFightView>(HUNTERS_HALL_FIGHT_VIEW);
    screens().add<HuntersHall::HunterSweepingView>(HUNTER_SWEEPING_VIEW);
    screens().add<HuntersHall::HunterSweepAwardView>(HUNTER_SWEEP_AWARD_VIEW);
    screens().add<HuntersHall::AwardConfirmPanel>(AWARD_CONFIRM_PANEL);
    screens().add<BurningCrusade::BurningCrusadeView>(BURNING_CRUSADE_VIEW);
    screens().add<BurningCrusade::BurningCrusadePartnerView>(BURNING_CRUSADE_PARTNER_VIEW);
    screens().add<BurningCrusadeRewardView>(BURNING_CRUSADE_REWARD_VIEW);
    screens().add<BurningCrusadeAutoBattleMessageBox>(BURNING_CRUSADE_AUTO_BATTLE_BOX);
}

}  // namespace gm
