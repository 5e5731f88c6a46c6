// Fills the routes of the forge.
#include "model/core/screen_registry.h"
#include "screens/equipment/equip_main_view.h"
#include "screens/equipment/gemstone_bag_view.h"
#include "screens/equipment/get_equip_tip_view.h"
#include "screens/equipment/upgrade_suit.h"

namespace gm {

// Binds the forge's route constants to their view classes in the shared screen registry, so that a
// route such as GEMSTONE_BAG_VIEW leads to GemstoneBagView.
void registerEquipmentScreens() {
    screens().add<Equipment::EquipMainView>(EQUIP_MAIN_VIEW);
    screens().add<Equipment::GetEquipTipView>(GET_EQUIP_TIP_VIEW);
    screens().add<Equipment::UpgradeSuit>(UPGRADE_SUIT_VIEW);
    screens().add<Equipment::GemstoneBagView>(GEMSTONE_BAG_VIEW);
}

}  // namespace gm
