/*
 * Copies server messages into the activity records and computes the few values that need care.
 * Where a state change has to be announced, the proxy compares old and new state, so the order
 * between its update and these setters matters.
 */
#include "model/activity/activity_records.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "framework/util/lists.h"
#include "protocol/p22.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p40.pb.h"
#include "tables/t_world_boss_table.h"

namespace gm {

// Leaves out the answer's state on purpose: updateWorldBossState has to compare it with the stored
// one, and copying it here would hide the change.
void WorldBossVo::setData(const p22::sc_22000& answer) {
    bossId = answer.boss_id();
    actOpenTime = answer.start_time();
    level = answer.level();
    maxHp = answer.maxhp();
    hp = answer.hp();
    buff = answer.buff_value();
    updateInspire(answer.encourage());
}

void WorldBossVo::updateInspire(const p22::encourage_info& counts) {
    copperInspire = counts.copper();
    silverInspire = counts.silver();
    goldInspire = counts.gold();
}

void WorldBossVo::setPlayerState(const p22::sc_22002& push) {
    playerState = push.state();
    cdTime = push.cd_time();
}

int WorldBossVo::inspireLeftTime() const {
    const auto* row = tables::find(&tables::WorldBoss::id, bossId);
    if (!row) return 0;
    // The counts come from the server: their sum may not fit an int.
    const std::int64_t left = std::int64_t{row->max_encourage_times} - copperInspire - silverInspire - goldInspire;
    // More inspires than the limit give a negative result: a limit of 10 with 5, 4 and 3 used
    // gives -2. The clamp comes before the cast so that the value fits an int.
    return static_cast<int>(std::clamp<std::int64_t>(left, INT_MIN, INT_MAX));
}

void MineWarfareVo::setOpenState(const p22::sc_22100& answer) {
    // Overwrites the state that updateMineWarfareState compares with, so it has to run after that
    // call.
    state = answer.state();
    actOpenTime = answer.start_time();
    actEndTime = answer.end_time();
}

void RaceTrialVo::setData(const p30::ActInfo& info) {
    type = info.open_act_type();
    leftTime = info.remain_time();
    openTime = info.join_act_time();
}

}  // namespace gm

namespace gm::Activity {

TreasureSeaVo TreasureSeaVo::from(const p30::TreasureActInfo& info) {
    // A message without an act id is taken as DI_JING and not as the field's default value.
    return {info.has_open_act_id() ? static_cast<int>(info.open_act_id()) : DI_JING, info.remain_time()};
}

std::optional<std::string> TreasureSeaVo::getConstMsg(int msgID) {
    // Texts are found by position, so the two equal entries must both stay: removing one would
    // shift those after it. The last text holds a %s for the caller to fill.
    static constexpr const char* TEXTS[] = {"周一、三、五、日开启",
                                            "周二、四、六、日开启",
                                            "次数已用完",
                                            "倒计时:",
                                            "贪婪的地精",
                                            "凶残的海盗",
                                            "今日剩余次数:",
                                            "消耗体力:",
                                            "推荐战力:",
                                            "获得奖励:",
                                            "怪物",
                                            "怪物",
                                            "回合数越少获得金币越多",
                                            "回合数越少获得经验药水越多",
                                            "剩余:%s/2"};
    const auto* text = fw::elementAt(TEXTS, msgID);
    if (!text) return std::nullopt;
    return *text;
}

void RetrieveExpVo::setData(const p40::sc_40100& info) {
    storeExp = info.store_exp();
    auto& prices = spendDiamondList.edit();
    // Clearing first drops kinds that the new answer no longer lists. If a kind comes twice, the
    // later price stands. The notification waits until the map is complete.
    prices.clear();
    for (const auto& price : info.spend_diamond())
        prices[static_cast<int>(price.type())] = static_cast<int>(price.spend());
    spendDiamondList.notify();
}

void PrayActVo::setData(const p30::sc_30010& info) {
    // Has to come first, because openState() reads it to choose the branch. The fields of the
    // other branch keep their earlier values, so the start and end times are not refreshed while
    // the prayer is open.
    state = info.state();
    if (openState()) {
        nextStartTime = info.next_start();
        prayState = info.fetch();
    } else {
        startTime = info.start_time();
        endTime = info.end_time();
    }
}

}  // namespace gm::Activity
