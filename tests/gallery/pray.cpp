/*
 * Shows the prayer views from a record written straight into the activity proxy. The record is
 * filled before a view opens, and the scene entry goes on changing it while its view is up.
 */
#include "gallery/entry.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/util.h"

namespace gm {
namespace {

constexpr std::int64_t HOUR = 3600;

/// The server never opens the prayer, so its record is filled here as an opening would fill it.
Activity::PrayActVo& prayer(int state) {
    auto& record = fw::getDataProxy<Activity::ActivityDataProxy>().prayActVo;
    const std::int64_t now = Util::getServerTime();
    record.startTime = now + HOUR;
    // The multiplication comes first, 3600 * 3 / 2 = 5400, so the end falls half an hour after the
    // start; 3 / 2 taken alone would be 1 in integers and leave no span at all.
    record.endTime = now + HOUR * 3 / 2;
    record.nextStartTime = now + 2 * HOUR;
    record.playerNum = 27;
    record.day = 1;
    record.vitalityTimes = 2;
    record.state = state;
    return record;
}

}  // namespace

GALLERY(PRAY_INFO_VIEW) {
    prayer(ACTIVITY_STATE::CLOSED);
    PRAY_INFO_VIEW.open();
}

GALLERY(PRAY_INFO_VIEW, "open") {
    prayer(ACTIVITY_STATE::OPEN);
    PRAY_INFO_VIEW.open();
}

GALLERY(PRAY_SCENE_VIEW) {
    // A reference is needed here: the later writes must reach the proxy's record and not a copy.
    auto& record = prayer(ACTIVITY_STATE::OPEN);
    PRAY_SCENE_VIEW.open();
    step(0.5);
    record.prayState = 1;
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_PRAY_SUCC);
    record.rewardRoleID = Util::getCharacterVO().id;
    record.rewardInfoList = std::vector<Activity::PrayActVo::Reward>{{302004, 1}, {3, 20}};
    settleSeconds = 0.8;
}

}  // namespace gm
