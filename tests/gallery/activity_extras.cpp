/*
 * Stages the activity screens for the gallery: some open directly through their route, while the
 * panels of the race trial and treasure sea are reached by tapping through their parent screen.
 */
#include "gallery/entry.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"

namespace gm {

GALLERY(RETRIEVE_EXP_VIEW) {
    const auto& record = fw::getDataProxy<Activity::ActivityDataProxy>().retrieveExpVo;
    // The record is held by reference, so the wait sees the amount change; the screen opens only
    // once it is above zero.
    await("the stored experience", [&] { return record.storeExp() > 0; });
    RETRIEVE_EXP_VIEW.open();
}

GALLERY(ACTIVITY_INFO_VIEW, "team_dungeon") {
    ACTIVITY_INFO_VIEW.open({450});
}

GALLERY(RACE_TRIAL_VIEW) {
    RACE_TRIAL_VIEW.open();
    awaitText("兽族试炼(2/2)");
}

GALLERY(RACE_TRIAL_PANEL_VIEW) {
    RACE_TRIAL_VIEW.open();
    // The text holds the full count, so a player with 1/2 left would not match; the tap comes only
    // after it shows.
    awaitText("兽族试炼(2/2)");
    tap("frame/item2/fightBtn");
    settleSeconds = 2;
}

GALLERY(RACE_TRIAL_REWARD_VIEW) {
    RACE_TRIAL_REWARD_VIEW.open({.id = 11});
}

GALLERY(TREASURE_SEA_INFO_VIEW) {
    TREASURE_SEA_INFO_VIEW.open();
    awaitText("剩余:2/2");
}

GALLERY(TREASURE_SEA_PANEL_VIEW) {
    TREASURE_SEA_INFO_VIEW.open();
    awaitText("剩余:2/2");
    tap("pospanel/actImgCon1");
    settleSeconds = 2;
}

GALLERY(TREASURE_SEA_REWARD_VIEW) {
    TREASURE_SEA_REWARD_VIEW.open({.id = 1});
}

}  // namespace gm
