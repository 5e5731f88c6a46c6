#include "gallery/entry.h"
#include "model/star/star_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p34.pb.h"

namespace gm {

GALLERY(STAR_MAIN_VIEW) {
    STAR_MAIN_VIEW.open();
    settleSeconds = 1.5;
}

GALLERY(STAR_MAIN_VIEW, "totems") {
    STAR_MAIN_VIEW.open({.tabIndex = 2});
    settleSeconds = 2;
}

// The waiting slot takes its totem: it grows in the dark before it flies to its place.
GALLERY(STAR_MAIN_VIEW, "activation") {
    STAR_MAIN_VIEW.open({.tabIndex = 2});
    step(2);
    push<p34::sc_34004>("result: 0 pos: 2 totem_id: 11");
    settleSeconds = 0.8;
    closes = false;
}

// An element of the active totem rises a level from the bag's pieces.
GALLERY(STAR_MAIN_VIEW, "compounded") {
    STAR_MAIN_VIEW.open({.tabIndex = 2});
    step(2);
    pilot::tap("Panel/material1");
    step(0.3);
    pilot::tap("合成");
    settleSeconds = 0.6;
}

}  // namespace gm
