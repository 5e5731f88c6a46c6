// Fills the routes of the hero board and of the alliance sweep awards.
#include "model/core/screen_registry.h"
#include "screens/armory/alliance_sweep_award_view.h"
#include "screens/armory/armory_view.h"

namespace gm {

void registerArmoryScreens() {
    screens().add<Armory::ArmoryView>(ARMORY_VIEW);
    screens().add<HeroAllianceSweepAwardView>(HERO_ALLIANCE_SWEEP_AWARD_VIEW);
}

}  // namespace gm
