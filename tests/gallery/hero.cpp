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

}  // namespace gm
