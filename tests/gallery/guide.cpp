#include "gallery/entry.h"
#include "model/core/main_state_events.h"
#include "model/core/util.h"
#include "model/guide/guide_routes.h"
#include "pilot/driver/hand.h"

using namespace gm;

GALLERY(GUIDE_VIEW) {
    GUIDE_VIEW.open({.guideIDList = {10020}});
}

GALLERY(WALK_GUIDE_VIEW) {
    WALK_GUIDE_VIEW.open(std::nullopt);
}

GALLERY(WALK_GUIDE_VIEW, "drag") {
    WALK_GUIDE_VIEW.open(std::nullopt);
    pilot::tap("walk_guide_tap");
    Util::sendStateEvent(MAIN_STATE_EVENT.SELF_MOVE_COMPLETE, MapPoint{});
}
