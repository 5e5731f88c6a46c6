// Fills the route of the hero board.
#include "model/core/screen_registry.h"
#include "screens/armory/armory_view.h"

namespace gm {

void registerArmoryScreens() {
    screens().add<Armory::ArmoryView>(ARMORY_VIEW);
}

}  // namespace gm
