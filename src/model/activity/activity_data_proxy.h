// The model of the daily activities: what each has to claim, their records, and the notices of their openings.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/data_proxy.h"
#include "model/activity/activity_records.h"
#include "model/core/global_event_data.h"

namespace tables {
struct OperationActivity;
}

namespace gm::Activity {

/// The running operation activities, by their `seq`.
using ActivityList = std::vector<const tables::OperationActivity*>;
/// By `TreasureSeaVo::ACT_TYPE`; a mode that is missing is closed today.
using TreasureInfoList = std::map<int, TreasureSeaVo>;

class ActivityDataProxy : public fw::DataProxy {
public:
    ActivityDataProxy();
    void initialize() override;

    WorldBossVo worldBossVO;
    MineWarfareVo mineWarfareVo;
    PrayActVo prayActVo;
    TeamDunActVo teamDunActVo;
    RunLoopActVo runLoopActVo;
    RetrieveExpVo retrieveExpVo;
    std::vector<RaceTrialVo> raceTrailList;
    /// Absent until the first answer.
    fw::Property<std::optional<TreasureInfoList>> treasureInfoList;
    /// The id of the difficulty last touched in the race-trial or treasure panel.
    fw::Property<std::optional<int>> selectItem;

    // Claimable counts, by ACTIVITY_ID.
    int setCanGetAwardNumTo(int activityId, int num) { return _notGetAward[activityId] = num; }
    int getCanGetAwardNum(int activityId) const;
    bool checkActOpenByID(int activityId) const;
    bool hasCanGetAward(int activityId) const;
    bool hasCanGetAwardActivity() const;

    /// Sets the count to 1 or 0, and tells the activity list and the main screen.
    void markClaimable(int activityId, bool claimable);
    void activityViewNotice(ActivityNotice notice) const;
    void mainViewNotice() const;

    /// An id without a row is reported and left out.
    const ActivityList& setActivityList(const std::vector<int>& activityIds);
    const ActivityList& getActivityList() const { return _activityList; }
    static const tables::OperationActivity* getActivityTemplate(int activityId);

    // The treasure bay and the race trial. Difficulties count from 1; 0 means that the player reaches none.
    void checkHasTreaTimes();
    int getTreaTimes() const;
    /// Today's tries of the modes that are open today.
    int getTreaTotalTimes() const;
    static int getItemID(int actID, int itemIndex);
    int getCanJoinMaxHardIndex(int actID) const;
    const RaceTrialVo* getRaceTrialInfoByType(int raceType) const;
    int getRaceTrialMaxHardIndex(int type) const;

    void updateWorldBossState(int state);
    /// Call it before the record takes the state.
    void updateMineWarfareState(int state);

private:
    void showWorldBossOpenBroadCast() const;
    void showWorldBossPreBroadCast();

    std::map<int, int> _notGetAward;
    ActivityList _activityList;
};

}  // namespace gm::Activity
