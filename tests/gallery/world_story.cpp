#include "gallery/entry.h"
#include "model/world_story/world_story_routes.h"
#include "support/app/battle_journey.h"

namespace gm {

GALLERY(WORLD_STORY_VIEW) {
    worldStatus().enterWorld(20901);
    awaitView(WORLD_STORY_VIEW.name);  // after the map's loading, which its first frame does not count
    settleSeconds = 2.5;
}

GALLERY(WORLD_STORY_RESULT_VIEW) {
    worldStatus().enterWorld(20901);
    tap("停止前进");
    test::startBattle(*this, {.combatId = 20101, .isReplay = true});
    awaitView(WORLD_STORY_RESULT_VIEW.name, 120);
}

}  // namespace gm
