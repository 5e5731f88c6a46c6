#include "gallery/entry.h"
#include "model/soul_temple/soul_temple_routes.h"
#include "protocol/p39.pb.h"

namespace gm {
namespace {

constexpr char BEATEN_FLOOR[] = R"(layer: 3 monster { id: 112007 star: 3 } monster { id: 112008 star: 2 }
    monster { id: 112009 star: 1 } got_box: 0 buff { att: 1 val: 5 } buff { att: 2 val: 6 } buff { att: 3 val: 6 }
    buff { att: 4 val: 3 } sweep_layer: 1 cur_buff: 200401 cur_buff: 200001 next_buff: 200801 star: 14 rest_star: 6)";

}  // namespace

/// Demo stands on the third floor, its waves at three, two and no stars.
GALLERY(SOUL_TEMPLE_VIEW) {
    SOUL_TEMPLE_VIEW.open();
    awaitText("第3层");
    step(3);
}

GALLERY(SOUL_TEMPLE_VIEW, "box_ready") {
    SOUL_TEMPLE_VIEW.open();
    awaitText("第3层");
    step(3);
    push<p39::sc_39110>(BEATEN_FLOOR);
}

/// The last floor, every wave beaten and the box claimed: no floor above, so the reset shows instead.
GALLERY(SOUL_TEMPLE_VIEW, "top_floor") {
    SOUL_TEMPLE_VIEW.open();
    awaitText("第3层");
    push<p39::sc_39110>(R"(layer: 50 monster { id: 112001 star: 3 } monster { id: 112002 star: 3 }
        monster { id: 112003 star: 3 } got_box: 1 sweep_layer: 50 star: 150)");
    step(3);
}

/// Caught on the way to the fourth floor: the third's waves walk off as the fourth's walk in.
GALLERY(SOUL_TEMPLE_VIEW, "climbing") {
    SOUL_TEMPLE_VIEW.open();
    awaitText("第3层");
    step(3);
    push<p39::sc_39110>(R"(layer: 4 monster { id: 112010 star: 0 } monster { id: 112011 star: 0 }
        monster { id: 112012 star: 0 } got_box: 0 sweep_layer: 1 rest_star: 0)");
    settleSeconds = 1;
}

GALLERY(SOUL_TEMPLE_NEXT_VIEW) {
    SOUL_TEMPLE_VIEW.open();
    awaitText("第3层");
    push<p39::sc_39110>(BEATEN_FLOOR);
    SOUL_TEMPLE_NEXT_VIEW.open({SoulTempleNextArgs::NEXT});
}

GALLERY(SOUL_TEMPLE_NEXT_VIEW, "adjust") {
    SOUL_TEMPLE_VIEW.open();
    awaitText("第3层");
    SOUL_TEMPLE_NEXT_VIEW.open({SoulTempleNextArgs::ADJUST});
}

/// The sweep of the floors already beaten, as the floor's sweep button starts it.
GALLERY(SOUL_TEMPLE_SWEEPING_VIEW) {
    SOUL_TEMPLE_VIEW.open();
    awaitText("第3层");
    SOUL_TEMPLE_SWEEPING_VIEW.open({});
    settleSeconds = 0.5;
}

}  // namespace gm
