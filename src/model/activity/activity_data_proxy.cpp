/*
 * Keeps the claimable counts of the daily activities and turns state changes into notices,
 * broadcasts and prompts. markClaimable stores one count and then sends the events for the
 * activity view and the main view; the second is worked out from the whole map, so the count has
 * to be stored first. Award checks also ask whether the activity's system is opened, so the count
 * of a locked activity is kept but not reported. The world boss and mine war updates compare the
 * incoming state with the stored one and announce only a change.
 */
#include "model/activity/activity_data_proxy.h"

#include <algorithm>

#include "framework/game/state.h"
#include "framework/util/counts.h"
#include "model/activity/activity_lines.h"
#include "model/activity/activity_routes.h"
#include "model/activity/announcements.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/feature_links.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "tables/t_activity_treasure_table.h"
#include "tables/t_operation_activity_table.h"
#include "tables/t_race_trial_table.h"
#include "tables/t_treasure_template_table.h"

namespace gm::Activity {
namespace {

struct Gate {
    int activityId;
    int systemId;
};

// An activity without a row here counts as closed in checkActOpenByID, so hasCanGetAward stays
// false for it whatever count is stored. A new activity with something to claim needs a row.
constexpr Gate GATES[] = {
    {ACTIVITY_ID::LOGINAWARD, SYSTEM_ID::LOGINAWARD},
    {ACTIVITY_ID::WORLDBOSS, SYSTEM_ID::WORLDBOSS},
    {ACTIVITY_ID::TREASURE, SYSTEM_ID::TREASURE},
    {ACTIVITY_ID::TEAM_DUN, SYSTEM_ID::TEAM_DUN},
    {ACTIVITY_ID::MINEWARFARE, SYSTEM_ID::MINEWARFARE},
    {ACTIVITY_ID::RACE_TRIAL, SYSTEM_ID::RACE_TRIAL},
    {ACTIVITY_ID::RETRIEVE_EXP, SYSTEM_ID::RETRIEVE_EXP},
    {ACTIVITY_ID::BURNINGCRUSADE, SYSTEM_ID::BURNINGCRUSADE},
    {ACTIVITY_ID::AREN, SYSTEM_ID::AREN},
    {ACTIVITY_ID::TEAMHALL, SYSTEM_ID::TEAMHALL},
};

// Template ids run on from one mode to the next: 1 to 10 belong to DI_JING and 11 to 20 to
// HAI_DAO.
constexpr int TREASURE_IDS_A_MODE = 10;

enum BossText { PREPARING_TEXT = 50000, OPEN_LINE = 50001, OPEN_BROADCAST = 50012 };
constexpr double REMINDER_INTERVAL = 300;
constexpr int REMINDER_COUNT = 6;

/// How many of the leading rows the player's level reaches.
template <class Rows>
int countReached(const Rows& rows) {
    // The search stops at the first row above the level, so the rows must come in ascending
    // open_lvl. With rows of 10, 20 and 30 and a level of 25 it stops at index 2 and returns 2. If
    // no row is above the level the result is the row count, and for no rows it is 0.
    const int level = Util::getCharacterLevel();
    const auto beyond = std::find_if(rows.begin(), rows.end(), [&](const auto* row) { return level < row->open_lvl; });
    return static_cast<int>(beyond - rows.begin());
}

void showWorldBossMsg(int broadcastId, int lineId) {
    if (!Util::isSystemOpened(SYSTEM_ID::WORLDBOSS)) return;
    queueBroadcast(broadcastId);
    postWorldLine(Util::textWithUniqueID(lineId));
}

/// The calls to arms come up by the clock, unasked.
void offerActivity(std::string text, int systemId) {
    // The id is captured by value because the player may answer the prompt after this function has
    // returned.
    const auto go = [systemId] { ACTIVITY_VIEW.open({systemId}); };
    prompts().ask(std::move(text), go, true);
}

void showMineWarfareOpenTip() {
    offerActivity(Util::fileText("minewarfare", MINE_LINE::CALL_TO_BATTLE), SYSTEM_ID::MINEWARFARE);
}

}  // namespace

ActivityDataProxy::ActivityDataProxy() : DataProxy("Activity.ActivityDataProxy") {}

void ActivityDataProxy::initialize() {
    // checkHasTreaTimes returns without a change while no treasure answer has arrived or the
    // system is locked, so it can run on a level change at any time.
    bind(Util::getCharacterVO().level, &ActivityDataProxy::checkHasTreaTimes);
    // The lambda reads bossId when it is called, so a link used later gets the boss of the latest
    // answer.
    featureLinks().worldBossId = [this] { return worldBossVO.bossId; };
}

int ActivityDataProxy::getCanGetAwardNum(int activityId) const {
    const auto found = _notGetAward.find(activityId);
    return found == _notGetAward.end() ? 0 : found->second;
}

bool ActivityDataProxy::checkActOpenByID(int activityId) const {
    for (const Gate& gate : GATES) {
        if (gate.activityId == activityId) return Util::isSystemOpened(gate.systemId);
    }
    return false;
}

bool ActivityDataProxy::hasCanGetAward(int activityId) const {
    return checkActOpenByID(activityId) && getCanGetAwardNum(activityId) > 0;
}

bool ActivityDataProxy::hasCanGetAwardActivity() const {
    // Goes through hasCanGetAward and not the bare counts, so a positive count of a locked
    // activity does not light the main view.
    return std::any_of(_notGetAward.begin(), _notGetAward.end(),
                       [this](const auto& count) { return hasCanGetAward(count.first); });
}

void ActivityDataProxy::markClaimable(int activityId, bool claimable) {
    setCanGetAwardNumTo(activityId, claimable ? 1 : 0);
    activityViewNotice({activityId, claimable});
}

void ActivityDataProxy::activityViewNotice(ActivityNotice notice) const {
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_ACTIVITY_VIEW, notice);
    mainViewNotice();
}

void ActivityDataProxy::mainViewNotice() const {
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_MAIN_VIEW, hasCanGetAwardActivity());
}

const ActivityList& ActivityDataProxy::setActivityList(const std::vector<int>& activityIds) {
    _activityList.clear();
    for (const int id : activityIds) {
        if (const auto* row = getActivityTemplate(id))
            _activityList.push_back(row);
        else
            pf::log("activity", "unknown operation activity " + std::to_string(id));
    }
    // Unknown ids were left out above, so the comparison has no null row to read. Rows of equal
    // seq keep the order in which their ids were passed in.
    std::stable_sort(_activityList.begin(), _activityList.end(), [](auto* a, auto* b) { return a->seq < b->seq; });
    return _activityList;
}

const tables::OperationActivity* ActivityDataProxy::getActivityTemplate(int activityId) {
    return tables::find(&tables::OperationActivity::id, activityId);
}

void ActivityDataProxy::checkHasTreaTimes() {
    // Before the first answer the mark is left as it is; clearing it would report that no tries
    // are left when the number is not yet known.
    if (!treasureInfoList() || !Util::isSystemOpened(SYSTEM_ID::TREASURE)) return;
    const TreasureInfoList& modes = *treasureInfoList();
    markClaimable(ACTIVITY_ID::TREASURE,
                  std::any_of(modes.begin(), modes.end(), [](const auto& mode) { return mode.second.remainTime > 0; }));
}

int ActivityDataProxy::getTreaTimes() const {
    if (!treasureInfoList()) return 0;
    int times = 0;
    // The tries come from the server, so the sum saturates where a plain addition could overflow.
    for (const auto& [type, mode] : *treasureInfoList()) times = fw::addSaturating(times, mode.remainTime);
    return times;
}

int ActivityDataProxy::getTreaTotalTimes() const {
    if (!treasureInfoList()) return 0;
    int times = 0;
    for (const auto& [type, mode] : *treasureInfoList()) {
        if (const auto* row = tables::find(&tables::ActivityTreasure::type, type)) times += row->act_all_times;
    }
    return times;
}

int ActivityDataProxy::getItemID(int actID, int itemIndex) {
    // Turns a difficulty counted from 1 into its template id: difficulty 3 is id 3 for DI_JING and
    // id 13 for HAI_DAO.
    return actID == TreasureSeaVo::HAI_DAO ? itemIndex + TREASURE_IDS_A_MODE : itemIndex;
}

int ActivityDataProxy::getCanJoinMaxHardIndex(int actID) const {
    if (actID != TreasureSeaVo::DI_JING && actID != TreasureSeaVo::HAI_DAO) return 0;
    auto rows = tables::all<tables::TreasureTemplate>();
    // Keeps only the mode's own ten ids, so the count is a difficulty within the mode. If the
    // level reaches ids 11 to 13 of HAI_DAO the result is 3, which getItemID turns back into 13.
    std::erase_if(rows, [actID](const auto* row) {
        return row->id < getItemID(actID, 1) || row->id > getItemID(actID, TREASURE_IDS_A_MODE);
    });
    return countReached(rows);
}

// The pointer leads into raceTrailList and is valid only until that list is changed. It is null
// when the type is not in the list.
const RaceTrialVo* ActivityDataProxy::getRaceTrialInfoByType(int raceType) const {
    for (const RaceTrialVo& trial : raceTrailList) {
        if (trial.type == raceType) return &trial;
    }
    return nullptr;
}

int ActivityDataProxy::getRaceTrialMaxHardIndex(int type) const {
    return countReached(tables::where(&tables::RaceTrial::type, type));
}

// The first-login flag is cleared after the announcement, which reads it. If the first state to
// arrive is OPEN, the player may get a prompt; if PREPARING comes first and OPEN later, the flag
// is already false and the opening is broadcast.
void ActivityDataProxy::updateWorldBossState(int state) {
    if (state != worldBossVO.state) {
        worldBossVO.state = state;
        if (!Util::isSystemOpened(SYSTEM_ID::WORLDBOSS)) return;
        if (state == ACTIVITY_STATE::OPEN) showWorldBossOpenBroadCast();
        if (state == ACTIVITY_STATE::PREPARING) showWorldBossPreBroadCast();
    }
    worldBossVO.isFirstLogin = false;
}

void ActivityDataProxy::showWorldBossOpenBroadCast() const {
    if (!worldBossVO.isFirstLogin)
        showWorldBossMsg(OPEN_BROADCAST, OPEN_LINE);
    else if (worldStatus().sceneStatus() == SceneStatus::MAP)
        offerActivity(Util::fileText("worldboss", BOSS_LINE::CALL_TO_BATTLE), SYSTEM_ID::WORLDBOSS);
}

void ActivityDataProxy::showWorldBossPreBroadCast() {
    // The opening time is read again on each tick, so a start time that arrives after the reminder
    // was set up still decides when it stops.
    const auto remind = [this](const fw::Tick& tick) {
        showWorldBossMsg(PREPARING_TEXT, PREPARING_TEXT);
        if (Util::getServerTime() >= worldBossVO.actOpenTime) tick.stop();
    };
    every(REMINDER_INTERVAL, remind, REMINDER_COUNT).setCallNow();
}

void ActivityDataProxy::updateMineWarfareState(int state) {
    // The stored state must still be the old one here. If setOpenState ran first, both would be
    // equal and the opening would pass without a prompt.
    if (state == mineWarfareVo.state || state != ACTIVITY_STATE::OPEN) return;
    if (!Util::isSystemOpened(SYSTEM_ID::MINEWARFARE)) return;
    // During a battle the prompt is handed to the current state's fight callback list and is not
    // shown at once.
    if (worldStatus().isBattleShown())
        Util::getCurrentState()->pushToFightCBList(showMineWarfareOpenTip);
    else
        showMineWarfareOpenTip();
}

}  // namespace gm::Activity
