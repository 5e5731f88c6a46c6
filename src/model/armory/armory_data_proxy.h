// The hero board: which free heroes are claimed or can be, and the red mark of each of its three activities.
#pragma once

#include <map>

#include "framework/data_proxy.h"
#include "model/armory/armory_command.h"
#include "model/armory/armory_config.h"

namespace tables {
struct ArmoryGive;
struct ArmoryGiveRecommend;
}  // namespace tables

namespace gm {
struct ActivityNotice;
}

namespace gm::Armory {

struct GiveHeroVo {
    /// In display order.
    std::vector<const tables::ArmoryGive*> armoryGiveCfgDataList;
    std::vector<const tables::ArmoryGiveRecommend*> armoryRecommendDataList;
    fw::Property<std::vector<int>> hasGetIndexList;
};

/// An activity id is an `ARMORY::ACTIVITY_ID`.
class ArmoryDataProxy : public fw::DataProxy {
public:
    ArmoryDataProxy();
    void initialize() override;

    ArmoryCommand& net() const { return fw::globalCommand<ArmoryCommand>(); }

    GiveHeroVo armoryGiveHeroVo;
    /// The free heroes that can be claimed now.
    std::vector<const tables::ArmoryGive*> getCanGetHeroList() const;
    /// The last step that is reached, or else the very last.
    const tables::ArmoryGiveRecommend& getRecommendHeroDataByLvlPower(int level, int power) const;
    const tables::ArmoryGive* getArmoryHeroDataByIndex(int index) const;

    bool checkActOpenByID(int activityId) const;
    /// Whether the activity is open and has something to take; whether any has.
    bool hasCanGetAward(int activityId) const;
    bool hasCanGetAwardArmory() const;
    int setCanGetAwardNumTo(int activityId, int num) { return _notGetAward[activityId] = num; }

    // Each works out one activity's mark again, and tells the board and the main screen.
    void checkAmoryGiveNoticeState();
    void checkAmoryAllianceNoticeState();
    void checkAmoryHeroCallNoticeState();
    void activityViewNotice(const ActivityNotice& notice) const;
    void mainViewNotice() const;

private:
    void setNotice(int activityId, bool notice);

    std::map<int, int> _notGetAward;
};

}  // namespace gm::Armory
