// Fills the routes of the totems' lists.
#include "model/core/screen_registry.h"
#include "screens/totem/material_list.h"
#include "screens/totem/totem_list.h"

namespace gm {

void registerTotemScreens() {
    screens().add<Totem::MaterialList>(TOTEM_MATERIAL_LIST);
    screens().add<Totem::TotemList>(TOTEM_LIST);
}

}  // namespace gm
