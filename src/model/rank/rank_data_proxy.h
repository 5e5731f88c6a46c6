// The server's rank lists of players, by power and by level.
#pragma once

#include <cstdint>

#include "framework/data_proxy.h"
#include "model/rank/rank_command.h"
#include "protocol/id64.h"

namespace gm::Rank {

inline constexpr int Rank_OEPN_LEVEL = 40;

struct RankBaseVo {
    int order = 0;  ///< from 1
    Id64 id{};
    std::string name{};
    int level = 1;
    int estimate = 0;
    std::string unionName{};
    int viplv = 0;
};

using RankList = std::vector<RankBaseVo>;

class RankDataProxy : public fw::DataProxy {
public:
    RankDataProxy();
    void initialize() override { net(); }

    RankCommand& net() const { return fw::globalCommand<RankCommand>(); }

    /// Reading a list also asks the server for it, at most once in five minutes. The answer is announced.
    const fw::Property<RankList>& estimateList() { return read(_estimate); }
    const fw::Property<RankList>& levelList() { return read(_level); }
    void setEstimateList(RankList rows) { _estimate.rows = std::move(rows); }
    void setLevelList(RankList rows) { _level.rows = std::move(rows); }

private:
    struct Ranking {
        RankType type;
        std::int64_t (*now)();  ///< the clock that this list's interval is measured by
        fw::Property<RankList> rows{};
        std::int64_t freshUntil = 0;
    };

    const fw::Property<RankList>& read(Ranking& ranking);

    static std::int64_t clockNow();
    static std::int64_t frameTime();

    Ranking _estimate{RankType::ESTIMATE, &clockNow};
    Ranking _level{RankType::LEVEL, &frameTime};
};

}  // namespace gm::Rank
