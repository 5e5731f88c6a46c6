#include "gallery/entry.h"
#include "model/armory/armory_routes.h"

namespace gm {

GALLERY(ARMORY_VIEW) {
    ARMORY_VIEW.open();
    settleSeconds = 1;
}

}  // namespace gm
