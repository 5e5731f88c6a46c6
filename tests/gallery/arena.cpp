#include "gallery/entry.h"
#include "model/arena/arena_routes.h"

namespace gm {

GALLERY(ARENA_VIEW) {
    ARENA_VIEW.open();
    awaitText("今日挑战次数");
    await("the opponents", [] { return pilot::showsText("LV."); });
}

}  // namespace gm
