#include "model/rank/rank_data_proxy.h"

#include "model/core/util.h"

namespace gm::Rank {

RankDataProxy::RankDataProxy() : DataProxy("Rank.RankDataProxy") {}

const fw::Property<RankList>& RankDataProxy::read(Ranking& ranking) {
    constexpr int REQUEST_INTERVAL_SECONDS = 300;
    const std::int64_t now = Util::getDeviceTime();
    if (now > ranking.freshUntil) {
        ranking.freshUntil = now + REQUEST_INTERVAL_SECONDS;
        net().send36010(ranking.type);
    }
    return ranking.rows;
}

}  // namespace gm::Rank
