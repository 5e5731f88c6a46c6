/*
 * Opens the bag's views, some followed by drags or taps at fixed screen points, and the item view
 * on hand-made arguments.
 */
#include "gallery/entry.h"
#include "model/pack/pack_routes.h"

namespace gm {

GALLERY(PACK_VIEW) {
    PACK_VIEW.open();
}

GALLERY(PACK_GRID_VIEW) {
    PACK_GRID_VIEW.open();
}

GALLERY(PACK_VIEW, "cells") {
    PACK_VIEW.open();
    step(1);
    // Each drag raises y by 325, from 100 to 425, so the six add up to 1950.
    for (int drags = 0; drags < 6; ++drags) pilot::drag({400, 100}, {400, 425}, [this] { step(); });
}

GALLERY(PACK_VIEW, "batch") {
    PACK_VIEW.open();
    step(1);
    tap("批量出售");
    for (const double x : {260, 350, 450}) pilot::tapAt({x, 230});
}

GALLERY(PACK_VIEW, "confirming") {
    PACK_VIEW.open();
    step(1);
    tap("批量出售");
    // Three rows by four columns make twelve taps, all made before the sale button is pressed.
    for (const double y : {320, 230, 130}) {
        for (const double x : {260, 350, 450, 540}) pilot::tapAt({x, y});
    }
    tap("出售");
}

GALLERY(ITEM_INFO_VIEW) {
    const Pack::ItemVO sword{
        .templateId = 101004, .amount = 1, .quality = 4, .strengthenLevel = 12, .enchaseList = {{1, 400049}}};
    ITEM_INFO_VIEW.open({.item = sword});
}

GALLERY(ITEM_INFO_VIEW, "prop") {
    ITEM_INFO_VIEW.open({.templateId = 316013, .buttons = {PackConst::BTN_GET}});
}

}  // namespace gm
