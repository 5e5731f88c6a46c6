/*
 * Works out which free heroes can be claimed and keeps a flag for each activity that has something
 * to take. The checks end in `setNotice`, which stores the flag, tells the board, and then tells
 * the main screen whether any open activity still has one. Reading a flag does not work it out
 * again, so a check must run when its source changes.
 */
#include "model/armory/armory_data_proxy.h"

#include <algorithm>

#include "framework/util/lists.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/hotel/hotel_data_proxy.h"
#include "tables/t_armory_give_recommend_table.h"
#include "tables/t_armory_give_table.h"
#include "tables/t_armory_table.h"

namespace gm::Armory {

using namespace ARMORY::ACTIVITY_ID;
using tables::ArmoryGive;
using tables::ArmoryGiveRecommend;

ArmoryDataProxy::ArmoryDataProxy() : DataProxy("Armory.ArmoryDataProxy") {}

void ArmoryDataProxy::initialize() {
    armoryGiveHeroVo.armoryGiveCfgDataList = tables::all<ArmoryGive>();
    armoryGiveHeroVo.armoryRecommendDataList = tables::all<ArmoryGiveRecommend>();
    net();
    bind(fw::getDataProxy<Dungeons::DungeonsDataProxy>().allianceChanged,
         &ArmoryDataProxy::checkAmoryAllianceNoticeState, fw::CallNow::No);
}

std::vector<const ArmoryGive*> ArmoryDataProxy::getCanGetHeroList() const {
    const CharacterVO& player = Util::getCharacterVO();
    // A copy, so that the filter below leaves the board's own list whole.
    auto gifts = armoryGiveHeroVo.armoryGiveCfgDataList;
    std::erase_if(gifts, [&](const ArmoryGive* gift) {
        return player.level() < gift->need_level || player.teamEstimate() < gift->need_power ||
               fw::contains(armoryGiveHeroVo.hasGetIndexList(), gift->index);
    });
    return gifts;
}

const ArmoryGiveRecommend& ArmoryDataProxy::getRecommendHeroDataByLvlPower(int level, int power) const {
    const auto& steps = armoryGiveHeroVo.armoryRecommendDataList;
    // `back()` on an empty vector is undefined, so an empty table stops here.
    if (steps.empty()) throw fw::Error("t_armory_give_recommend_table has no rows");
    const ArmoryGiveRecommend* recommended = steps.back();
    // A later match replaces an earlier one, so the table's order decides. With steps (10, 1000),
    // (20, 5000) and (30, 9000), level 25 with power 6000 gets the second; level 5 meets none and
    // keeps the last.
    for (const ArmoryGiveRecommend* step : steps) {
        if (step->level <= level && step->power <= power) recommended = step;
    }
    return *recommended;
}

const ArmoryGive* ArmoryDataProxy::getArmoryHeroDataByIndex(int index) const {
    return tables::find(&ArmoryGive::index, index);
}

bool ArmoryDataProxy::checkActOpenByID(int activityId) const {
    switch (activityId) {
        case GIVE_HERO: return Util::isSystemOpened(SYSTEM_ID::GIVE_HERO);
        case HERO_ALLIANCE: return Util::isSystemOpened(SYSTEM_ID::HERO_ALLIANCE);
        case HERO_CALL: return Util::isSystemOpened(SYSTEM_ID::HERO_CALL);
        default: return false;
    }
}

bool ArmoryDataProxy::hasCanGetAward(int activityId) const {
    // `contains` comes before `at`, which throws for an activity whose flag was never stored.
    return checkActOpenByID(activityId) && _notGetAward.contains(activityId) && _notGetAward.at(activityId) > 0;
}

bool ArmoryDataProxy::hasCanGetAwardArmory() const {
    return std::ranges::any_of(_notGetAward, [this](const auto& flag) { return hasCanGetAward(flag.first); });
}

void ArmoryDataProxy::checkAmoryGiveNoticeState() {
    setNotice(GIVE_HERO, !getCanGetHeroList().empty());
}

void ArmoryDataProxy::checkAmoryAllianceNoticeState() {
    // Below the activity's level the old flag stays and no event goes out.
    if (Util::getCharacterLevel() < tables::get(&tables::Armory::id, HERO_ALLIANCE).min_level) return;
    setNotice(HERO_ALLIANCE, fw::getDataProxy<Dungeons::DungeonsDataProxy>().getAllianceTimes() > 0);
}

void ArmoryDataProxy::checkAmoryHeroCallNoticeState() {
    setNotice(HERO_CALL, fw::getDataProxy<HotelDataProxy>().freeTime().get() > 0);
}

void ArmoryDataProxy::setNotice(int activityId, bool notice) {
    // Stored before the notice, because the main screen's mark is worked out from all the flags:
    // with another open activity still at 1, clearing this one leaves that mark on.
    setCanGetAwardNumTo(activityId, notice ? 1 : 0);
    activityViewNotice({activityId, notice});
}

void ArmoryDataProxy::activityViewNotice(const ActivityNotice& notice) const {
    sendStateEvent(GLOBAL_EVENT.ACTIVITY_NOTICE_ARMORY_VIEW, notice);
    mainViewNotice();
}

void ArmoryDataProxy::mainViewNotice() const {
    sendStateEvent(MAIN_STATE_EVENT.NOTIC_ARMORY_UPDATE, hasCanGetAwardArmory());
}

}  // namespace gm::Armory
