#include <google/protobuf/text_format.h>

#include "gallery/entry.h"
#include "model/arena/arena_routes.h"
#include "protocol/p23.pb.h"
#include "screens/arena/arena_view.h"

namespace gm {

GALLERY(ARENA_VIEW) {
    ARENA_VIEW.open();
    awaitText("今日挑战次数");
    await("the opponents", [] { return pilot::showsText("LV."); });
}

/// Caught in the change of grade that a gain of cups plays, silver giving way to gold.
GALLERY(ARENA_VIEW, "grade_change") {
    ARENA_VIEW.open();
    await("the opponents", [] { return pilot::showsText("LV."); });
    auto data = *ARENA_VIEW.find<Arena::ArenaView>()->arenaData();
    data.set_score(2850);
    std::string text;
    google::protobuf::TextFormat::PrintToString(data, &text);
    push<p23::sc_23001>(text);
    settleSeconds = 1.3;
}

/// With the free refreshes spent, the refresh button shows its price in crystals.
GALLERY(ARENA_VIEW, "paid_refresh") {
    ARENA_VIEW.open();
    await("the opponents", [] { return pilot::showsText("LV."); });
    auto data = *ARENA_VIEW.find<Arena::ArenaView>()->arenaData();
    data.set_free_refresh_cnt(0);
    data.set_refresh_cnt(3);
    std::string text;
    google::protobuf::TextFormat::PrintToString(data, &text);
    push<p23::sc_23001>(text);
    awaitText("4");
}

/// The ranking of the player's band, which the arena's main view asks for.
/// The question before the day's first bought challenge, at half price.
GALLERY(ARENA_VIEW, "buy_challenge") {
    ARENA_VIEW.open();
    await("the opponents", [] { return pilot::showsText("LV."); });
    tap("Button_Buy");
    awaitText("是否花费5水晶购买1次挑战次数？(每天首次购买半价优惠哦!)");
    closes = false;
}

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
