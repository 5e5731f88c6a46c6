#include "gallery/entry.h"
#include "model/armory/armory_routes.h"

namespace gm {

GALLERY(ARMORY_VIEW) {
    ARMORY_VIEW.open();
    settleSeconds = 1;
}

GALLERY(ARMORY_VIEW, "free_heroes") {
    ARMORY_VIEW.open({.openId = ARMORY::ACTIVITY_ID::GIVE_HERO});
    settleSeconds = 2;
}

}  // namespace gm
