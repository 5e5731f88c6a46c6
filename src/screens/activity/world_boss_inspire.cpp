/*
 * Looks up what an inspiring of the boss costs and gives, picks its box pictures, and sends the
 * request for it. Kinds count from 1 throughout.
 */
#include "screens/activity/world_boss_inspire.h"

#include "model/activity/activity_data_proxy.h"
#include "model/core/global_events.h"
#include "tables/t_world_boss_table.h"

namespace gm::Activity {
namespace {

constexpr InspireBox BOXES[3] = {{"156_144_tongbaoxiang.png", "181_183_tongbaoxiangkai.png"},
                                 {"156_144_yinbaoxiang.png", "181_183_yinbaoxiangkai.png"},
                                 {"heroroad_baoxiang2.png", "heroroad_baoxiang3.png"}};

}  // namespace

// The price grows with each inspiring: at a unit price of 10 and 2 made, the next costs 30. An
// unknown boss or a kind outside the row's list gives nullopt.
std::optional<InspirePrice> inspirePrice(int bossId, int kind, int madeSoFar) {
    const auto* row = tables::find(&tables::WorldBoss::id, bossId);
    if (!row || kind < 1 || kind > static_cast<int>(row->encourage_info.size())) return std::nullopt;
    const auto& entry = row->encourage_info[static_cast<size_t>(kind - 1)];
    // The count made so far comes from the server: the price of the next may not fit an int.
    const std::int64_t next = std::int64_t{madeSoFar} + 1;
    return InspirePrice{entry.currency, entry.unit_price * next, entry.bonus};
}

// The kind must be 1 to 3, as it indexes BOXES directly.
const InspireBox& inspireBox(int kind) {
    return BOXES[kind - 1];
}

void sendInspire(int kind) {
    // The boss is the proxy's current one, not an argument.
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE,
                        {.bossId = fw::getDataProxy<ActivityDataProxy>().worldBossVO.bossId, .inspireType = kind});
}

}  // namespace gm::Activity
