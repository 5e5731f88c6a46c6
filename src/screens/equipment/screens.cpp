// Fills the routes of the forge.
#include "model/core/screen_registry.h"
#include "screens/equipment/get_equip_tip_view.h"

namespace gm {

void registerEquipmentScreens() {
    screens().add<Equipment::GetEquipTipView>(GET_EQUIP_TIP_VIEW);
}

}  // namespace gm
