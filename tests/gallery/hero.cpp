#include "gallery/entry.h"
#include "model/hero/hero_routes.h"

namespace gm {

GALLERY(HERO_MAIN_PANEL) {
    HERO_MAIN_PANEL.open();
    settleSeconds = 2;
}

GALLERY(HERO_MAIN_PANEL, "hero") {
    HERO_MAIN_PANEL.open({.index = 2});
    settleSeconds = 2;
}

GALLERY(HERO_LIST_VIEW) {
    HERO_LIST_VIEW.open();
}

GALLERY(HERO_LIST_VIEW, "beasts") {
    HERO_LIST_VIEW.open();
    step(1);
    tap("兽族");
}

}  // namespace gm
