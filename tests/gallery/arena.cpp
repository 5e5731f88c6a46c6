#include "gallery/entry.h"
#include "model/arena/arena_routes.h"

namespace gm {

GALLERY(ARENA_VIEW) {
    ARENA_VIEW.open();
    awaitText("今日挑战次数");
    await("the opponents", [] { return pilot::showsText("LV."); });
}

/// The ranking of the player's band, which the arena's main view asks for.
GALLERY(ARENA_RANK_VIEW) {
    ARENA_VIEW.open();
    awaitText("LV.");
    tap("Button_Rank");
    awaitText("银杯一级");
}

GALLERY(ARENA_RANK_VIEW, "my_band") {
    ARENA_VIEW.open();
    awaitText("LV.");
    tap("Button_Rank");
    awaitText("银杯一级");
    tap("我的杯段");
}

/// Demo's first waiting band is silver sub-level 2.
GALLERY(ARENA_GET_REWARD) {
    ARENA_VIEW.open();
    awaitText("LV.");
    tap("Reward_Pos");
    awaitView(ARENA_GET_REWARD.name);
}

/// Three attacks and two defences, of which four show; the oldest has lost its replay.
GALLERY(DEFIANT_RECORD_VIEW) {
    ARENA_VIEW.open();
    awaitText("LV.");
    tap("Button_ZhanBao");
    awaitView(DEFIANT_RECORD_VIEW.name);
}

}  // namespace gm
