#include "gallery/entry.h"
#include "model/battle_preview/battle_preview_routes.h"

namespace gm {

GALLERY(EFFECT_BROWSER_VIEW) {
    EFFECT_BROWSER_VIEW.open();
}

GALLERY(SKILL_PREVIEW_VIEW) {
    SKILL_PREVIEW_VIEW.open({.scriptId = "demo2"});
}

GALLERY(FURY_DEMO_VIEW) {
    FURY_DEMO_VIEW.open();
}

GALLERY(STORY_PREVIEW_VIEW) {
    STORY_PREVIEW_VIEW.open();
    closes = false;
    // The first story starts after eight seconds; show it under way.
    awaitText("当前播放剧情 ： 20001", 20);
    step(4);
}

}  // namespace gm
