/*
 * Asks the server for one rank list by type and stores the answer in `RankDataProxy`, replacing
 * the whole list.
 */
#include "model/rank/rank_command.h"

#include "model/rank/rank_data_proxy.h"
#include "protocol/p36.pb.h"

namespace gm::Rank {
namespace {

void handle36010(const p36::sc_36010& answer) {
    RankList rows;
    for (const auto& wire : answer.ranks()) {
        // The order is the row's place in the answer: the size is read before the row is added, so
        // the first gets 1.
        rows.push_back({static_cast<int>(rows.size()) + 1, Id64::from(wire.user_id()), wire.user_name(),
                        wire.has_level() ? wire.level() : 1, wire.estimate(), wire.guild_name(), wire.vip_lv()});
    }
    auto& ranks = fw::getDataProxy<RankDataProxy>();
    // Any type other than ESTIMATE ends up in the level list.
    if (static_cast<RankType>(answer.type()) == RankType::ESTIMATE)
        ranks.setEstimateList(std::move(rows));
    else
        ranks.setLevelList(std::move(rows));
}

}  // namespace

RankCommand::RankCommand() : Command("Rank.RankCommand") {}

void RankCommand::initialize() {
    addProtocolHandler(&handle36010);
}

void RankCommand::send36010(RankType type) const {
    p36::cs_36010 request;
    request.set_type(static_cast<int>(type));
    send(request);
}

}  // namespace gm::Rank
