// The state events of the campaign, the hero alliance and the burning crusade. Their requests are in GLOBAL_EVENT.
#pragma once

#include <vector>

#include "framework/events/event.h"

namespace p16 {
class sc_16010;
class sc_16011;
class sc_16016;
class sc_16019;
}  // namespace p16

namespace p17 {
class FriendPInfo;
class sc_17022;
}  // namespace p17

namespace gm::Dungeons {

/// The server's answer to a request about one stage.
struct StageResult {
    bool result = false;
    int dupId = 0;
    int reason = 0;
};

struct CampaignSale {
    int stage = 0;
    int templateId = 0;
    int price = 0;
};

struct CrusadeSale {
    int templateId = 0;
    int price = 0;
    int type = 0;  ///< the crusade currency, from 1
};

}  // namespace gm::Dungeons

namespace gm::DungeonsConst {

struct DungeonsEvents : fw::EventTable {
    constexpr DungeonsEvents() : EventTable("DUNGEONS_STATE_EVENT") {}

    Key<Dungeons::StageResult> RESPONSE_CHALLENGE{this, "RESPONSE_CHALLENGE"};  ///< only on success
    Key<Dungeons::StageResult> RESPONSE_SWEEP{this, "RESPONSE_SWEEP"};          ///< only on success
    Key<Dungeons::StageResult> RESPONSE_SWEEP_DONE{this, "RESPONSE_SWEEP_DONE"};
    Key<Dungeons::StageResult> RESPONSE_SWEEP_CANCEL{this, "RESPONSE_SWEEP_CANCEL"};
    Key<Dungeons::StageResult> RESPONSE_SWEEP_SPEED_UP{this, "RESPONSE_SWEEP_SPEED_UP"};
    Key<> RESPONSE_RESET_RECORDS{this, "RESPONSE_RESET_RECORDS"};
    Key<p16::sc_16010> RESPONSE_WINNING_AWARD{this, "RESPONSE_WINNING_AWARD"};
    Key<p16::sc_16011> RESPONSE_SUPER_AWARD{this, "RESPONSE_SUPER_AWARD"};
    Key<Dungeons::StageResult> RESPONSE_GET_SWEEP_AWARD{this, "RESPONSE_GET_SWEEP_AWARD"};
    Key<> RESPONSE_SWEEP_DONE_ALL{this, "RESPONSE_SWEEP_DONE_ALL"};
    Key<> RESPONSE_SWEEP_INFO_UPDATE{this, "RESPONSE_SWEEP_INFO_UPDATE"};
    Key<> RESPONSE_HUNTER_SWEEP_INFO_UPDATE{this, "RESPONSE_HUNTER_SWEEP_INFO_UPDATE"};
    Key<> RESPONSE_PASS_ALL{this, "RESPONSE_PASS_ALL"};
    Key<std::vector<int>> UPDATE_CHAPTER_LIST{this, "UPDATE_CHAPTER_LIST"};  ///< chapter ids
    Key<std::vector<int>> UPDATE_LEVEL_LIST{this, "UPDATE_LEVEL_LIST"};      ///< stage ids
    Key<int> NEW_LEVEL_OPEN{this, "NEW_LEVEL_OPEN"};                         ///< the highest newly opened stage
    Key<p16::sc_16019> RESPONSE_FP_DOUBLE{this, "RESPONSE_FP_DOUBLE"};
    Key<> CHAPTER_COUNT_UPDATE{this, "CHAPTER_COUNT_UPDATE"};
    Key<> DUNGEON_COUNT_UPDATE{this, "DUNGEON_COUNT_UPDATE"};
};
inline const DungeonsEvents STATE_EVENT;

}  // namespace gm::DungeonsConst

namespace gm::HuntersHallConst {

struct HuntersHallEvents : fw::EventTable {
    constexpr HuntersHallEvents() : EventTable("HUNTERSHALL_STATE_EVENT") {}

    Key<int> ON_SELECT_LEVEL{this, "ON_SELECT_LEVEL"};  ///< a stage id
    Key<int> ON_CHALLENGE{this, "ON_CHALLENGE"};        ///< the same id, right afterwards
    Key<Dungeons::CampaignSale> SELL_BATCH{this, "SELL_BATCH"};
    Key<p16::sc_16016> SELL_BATCH_RESPONSE{this, "SELL_BATCH_RESPONSE"};
};
inline const HuntersHallEvents STATE_EVENT;

}  // namespace gm::HuntersHallConst

namespace gm::BurningCrusadeConst {

struct BurningCrusadeEvents : fw::EventTable {
    constexpr BurningCrusadeEvents() : EventTable("BurningCrusadeConst.STATE_EVENT") {}

    Key<> UPDATE_BURNINGCRUSADE_INFO{this, "UPDATE_BURNINGCRUSADE_INFO"};
    Key<> DIAMOND_NOT_ENOUGH{this, "DIAMOND_NOT_ENOUGH"};
    Key<int> SWITCH_FRIEND{this, "SWITCH_FRIEND"};  ///< position in the list
    Key<p17::sc_17022> UPDATE_PARTNER_HEROS{this, "UPDATE_PARTNER_HEROS"};
    Key<p17::FriendPInfo> SELECT_HERO{this, "SELECT_HERO"};
    Key<Dungeons::CrusadeSale> SELL_BATCH{this, "SELL_BATCH"};
    Key<int> SELL_BATCH_RESPONSE{this, "SELL_BATCH_RESPONSE"};            ///< 0 on success
    Key<int> REQUEST_PARTNER_RESPONSE{this, "REQUEST_PARTNER_RESPONSE"};  ///< 0 failed, 1 hired
};
inline const BurningCrusadeEvents STATE_EVENT;

}  // namespace gm::BurningCrusadeConst
