/*
 * Announces the guild boss and the guild battle, before they open and while they run, as a
 * broadcast and a world line. Polling timers wait for the window before an opening, then hand over
 * to repeating timers that show the notice. Each repetition goes through a gate that looks at the
 * player's present activity, level and guild, so a running timer falls silent by itself when the
 * notice no longer applies. The times and states come from the proxy's activity records.
 */
#include "model/union/union_notices.h"

#include "model/activity/announcements.h"
#include "model/core/character_data_proxy.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"

namespace gm::Union {
namespace {

using Character::STATE_TYPE;

enum Notice {
    BOSS_OPENED = 40000,
    BOSS_CLOSED = 40001,
    BOSS_SOON = 40002,
    BATTLE_OPENED = 40003,
    BATTLE_UNDER_WAY = 40004,
    BATTLE_SOON = 40014
};

constexpr int MINUTE = 60;
// 36000 seconds, so the battle's early notices begin ten hours before it opens.
constexpr int BATTLE_WINDOW = 600 * MINUTE;
constexpr int BATTLE_QUIET_END = 3 * MINUTE;

bool isNowWithin(std::int64_t from, std::int64_t until) {
    // The end is excluded: at the opening second itself the time before the opening is over.
    return from <= Util::getServerTime() && Util::getServerTime() < until;
}

bool isPlayerIn(STATE_TYPE activity) {
    return fw::getDataProxy<Character::CharacterDataProxy>().actState() == activity;
}

void show(int msgID, const std::vector<std::string>& params) {
    Activity::queueBroadcast(msgID, params);
    Activity::postWorldLine(Util::textWithUniqueID(msgID, TextArgs(params.begin(), params.end())));
}

}  // namespace

void UnionNotices::showUnionBossActBroadCast(int msgID, const std::vector<std::string>& params) const {
    // A player already in the activity needs no call to it. The test is made for each message, not
    // once when a timer starts.
    if (isPlayerIn(STATE_TYPE::UNION_BOSS) || Util::getCharacterLevel() < _proxy.UNION_OEPN_LEVEL) return;
    if (_proxy.hasUnionOfLevel(UnionDataProxy::UNION_LEVEL_LIMIT)) show(msgID, params);
}

void UnionNotices::showUnionBattleActBroadCast(int msgID) const {
    if (isPlayerIn(STATE_TYPE::UNION_BATTLE) || Util::getCharacterLevel() < _proxy.UNION_BATTLE_OEPN_LEVEL) return;
    if (_proxy.hasUnion()) show(msgID, {});
}

void UnionNotices::checkBroadCastUnionBossActBefore() {
    // Polls because sendProto starts this right after asking for the boss times, which may not
    // have arrived yet. Both times are read again at each tick.
    _bossWindowCheck = every(5, [this](const fw::Tick& tick) {
        if (!isNowWithin(_proxy.unionBossVo.actBeforeBroadcastTime, _proxy.unionBossVo.actOpenTime)) return;
        // Ends the polling at the first hit; otherwise each further tick in the window would start
        // announceBossHour over again.
        tick.stop();
        announceBossHour();
    });
}

void UnionNotices::announceBossHour() {
    const pf::LocalTime opening = Util::toLocalTime(_proxy.unionBossVo.actOpenTime);
    // The minute is padded, so an opening at 20:05 does not read "20:5". The finished text is
    // copied into the timer, and all repetitions name the same hour.
    const std::string hour = std::to_string(opening.hour) + ":" + formatLittleNum(opening.minute);
    _bossSoon = every(5 * MINUTE, [this, hour](const fw::Tick& tick) {
        // Tested before showing, so no "soon" notice follows once the boss is running.
        if (_proxy.unionBossVo.currActState() == ACT_STATE::RUNNING) return tick.stop();
        showUnionBossActBroadCast(BOSS_SOON, {hour});
    });
    _bossSoon.setCallNow();
}

void UnionNotices::showBroadCastUnionBossActOpen() {
    // The count of 4 ends the repetition, so no stop test is needed.
    every(
        3 * MINUTE, [this] { showUnionBossActBroadCast(BOSS_OPENED); }, 4)
        .setCallNow();
}

void UnionNotices::showBroadCastUnionBossActClose() {
    every(
        MINUTE, [this] { showUnionBossActBroadCast(BOSS_CLOSED); }, 2)
        .setCallNow();
}

void UnionNotices::showBroadCastUnionBattleBeforeActOpen() {
    _battleWindowCheck = every(MINUTE, [this](const fw::Tick& tick) {
        // Read at each tick, so an opening time that arrives or changes while waiting is used.
        const std::int64_t opening = _proxy.unionBattleVo.actOpenTime;
        if (!isNowWithin(opening - BATTLE_WINDOW, opening)) return;
        tick.stop();
        // Has no end of its own; showBroadCastUnionBattleActOpen invalidates it when the battle
        // runs.
        _battleSoon = every(30 * MINUTE, [this] { showUnionBattleActBroadCast(BATTLE_SOON); });
        _battleSoon.setCallNow();
    });
    _battleWindowCheck.setCallNow();
}

void UnionNotices::showBroadCastUnionBattleActOpen() {
    if (_proxy.unionBattleVo.currActState() != ACT_STATE::RUNNING) return;
    // Must go before the opening notices, or the half-hourly "soon" would continue during the
    // battle.
    _battleSoon.invalidate();
    every(
        MINUTE, [this] { showUnionBattleActBroadCast(BATTLE_OPENED); }, 3)
        .setCallNow();
    announceBattleUnderWay();
}

void UnionNotices::announceBattleUnderWay() {
    // Ticks each minute to notice the end in time, but speaks only at every fifth tick. With 1200
    // seconds left at the start, it speaks at 1200, 900, 600 and 300, and stops at the tick with
    // 180 left.
    _battleUnderWay = every(MINUTE, [this, minutes = 0](const fw::Tick& tick) mutable {
        const std::int64_t left = _proxy.unionBattleVo.actCloseTime - Util::getServerTime();
        // After a stay in the background the battle may be long over.
        if (minutes++ % 5 == 0 && left >= 0) showUnionBattleActBroadCast(BATTLE_UNDER_WAY);
        // Checked after the notice, so a start within the last three minutes still gives one
        // announcement.
        if (left <= BATTLE_QUIET_END) tick.stop();
    });
    _battleUnderWay.setCallNow();
}

}  // namespace gm::Union
