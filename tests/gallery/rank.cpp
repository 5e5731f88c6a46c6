/*
 * Opens the rank view on its default tab or on a given tab index, in some entries waiting for a
 * text to show.
 */
#include "gallery/entry.h"
#include "model/rank/rank_routes.h"

namespace gm {

GALLERY(RANK_MAIN_VIEW) {
    RANK_MAIN_VIEW.open();
    awaitText("我的排名：");
}

GALLERY(RANK_MAIN_VIEW, "level") {
    RANK_MAIN_VIEW.open({.tabIndex = 2});
}

GALLERY(RANK_MAIN_VIEW, "king_guilds") {
    RANK_MAIN_VIEW.open({.tabIndex = 3});
    awaitText("苍穹之巅");
}

GALLERY(RANK_MAIN_VIEW, "soul_temple") {
    RANK_MAIN_VIEW.open({.tabIndex = 4});
}

}  // namespace gm
