#include "gallery/entry.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"

namespace gm {

GALLERY(ACTIVITY_VIEW) {
    ACTIVITY_VIEW.open();
}

GALLERY(ACTIVITY_VIEW, "world_boss") {
    ACTIVITY_VIEW.open({SYSTEM_ID::WORLDBOSS});
}

}  // namespace gm
