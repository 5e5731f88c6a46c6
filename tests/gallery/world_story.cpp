#include "gallery/entry.h"
#include "model/core/world_status.h"
#include "model/world_story/world_story_routes.h"

namespace gm {

GALLERY(WORLD_STORY_VIEW) {
    worldStatus().enterWorld(20901);
    settleSeconds = 2.5;
}

GALLERY(WORLD_STORY_RESULT_VIEW) {
    worldStatus().enterWorld(20901);
    tap("停止前进");
    worldStatus().battle = BattleSummary{.myWin = true};
    WORLD_STORY_RESULT_VIEW.open();
}

}  // namespace gm
