#include "model/rank/rank_data_proxy.h"

#include "framework/timer/timer_manager.h"
#include "model/core/util.h"

namespace gm::Rank {

RankDataProxy::RankDataProxy() : DataProxy("Rank.RankDataProxy") {}

// The power list goes by the clock as it reads at the moment, the level list by the clock as the frame read it.
std::int64_t RankDataProxy::clockNow() {
    return Util::getDeviceTime();
}

std::int64_t RankDataProxy::frameTime() {
    return fw::TimerManager::getInstance().curTime();
}

const fw::Property<RankList>& RankDataProxy::read(Ranking& ranking) {
    constexpr int REQUEST_INTERVAL_SECONDS = 300;
    const std::int64_t now = ranking.now();
    if (now > ranking.freshUntil) {
        ranking.freshUntil = now + REQUEST_INTERVAL_SECONDS;
        net().send36010(ranking.type);
    }
    return ranking.rows;
}

}  // namespace gm::Rank
