#include "gallery/entry.h"
#include "model/star/star_routes.h"

namespace gm {

GALLERY(STAR_MAIN_VIEW) {
    STAR_MAIN_VIEW.open();
    settleSeconds = 1.5;
}

GALLERY(STAR_MAIN_VIEW, "totems") {
    STAR_MAIN_VIEW.open({.tabIndex = 2});
    settleSeconds = 2;
}

}  // namespace gm
