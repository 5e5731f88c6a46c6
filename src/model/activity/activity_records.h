// The record of each daily activity. Times are server seconds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "protocol/id64.h"

namespace p22 {
class encourage_info;
class sc_22000;
class sc_22002;
class sc_22100;
}  // namespace p22
namespace p30 {
class ActInfo;
class sc_30010;
class TreasureActInfo;
}  // namespace p30
namespace p40 {
class sc_40100;
}

namespace gm {

namespace ACTIVITY_STATE {
inline constexpr int CLOSED = 0;
inline constexpr int OPEN = 1;
inline constexpr int PREPARING = 2;
}  // namespace ACTIVITY_STATE

struct WorldBossVo {
    enum PlayerState { NORMAL = 1, DEAD = 2 };

    int bossId = 1;
    int state = ACTIVITY_STATE::CLOSED;  ///< written only by the proxy's `updateWorldBossState`
    std::int64_t actOpenTime = 0;
    int level = 0;
    int maxHp = 0;
    int hp = 0;
    int buff = 0;  ///< damage bonus in percent
    int playerState = 0;
    std::int64_t cdTime = 0;  ///< when the dead player revives
    int rank = 0;             ///< 0 while unranked
    int damage = 0;
    bool isFirstLogin = true;
    int copperInspire = 0;
    int silverInspire = 0;
    int goldInspire = 0;

    void setData(const p22::sc_22000& answer);
    void updateInspire(const p22::encourage_info& counts);
    void setPlayerState(const p22::sc_22002& push);
    /// All kinds share one limit; 0 for an unknown boss.
    int inspireLeftTime() const;
};

struct MineWarfareVo {
    enum Camp { RED = 1, BLUE = 2 };

    int state = ACTIVITY_STATE::CLOSED;
    std::int64_t actOpenTime = 0;
    std::int64_t actEndTime = 0;
    int camp = 0;  ///< 0 until the player has entered once

    void setOpenState(const p22::sc_22100& answer);
};

struct RaceTrialVo {
    int type = 1;
    int leftTime = 0;           ///< tries left today
    std::int64_t openTime = 0;  ///< when it may be fought again; 0 means no waiting

    void setData(const p30::ActInfo& info);
};

}  // namespace gm

namespace gm::Activity {

/// A mode of the treasure bay that is open today.
struct TreasureSeaVo {
    enum ACT_TYPE { DI_JING = 1, HAI_DAO = 2 };

    int openActId = DI_JING;
    int remainTime = 0;  ///< tries left today

    static TreasureSeaVo from(const p30::TreasureActInfo& info);
    static std::optional<std::string> getConstMsg(int msgID);
};

struct RetrieveExpVo {
    fw::Property<std::int64_t> storeExp;
    fw::Property<std::map<int, int>> spendDiamondList;  ///< crystal price by kind of retrieval

    void setData(const p40::sc_40100& info);
};

/// An activity of which only its state is known, and which starts open.
struct AlwaysOpenActVo {
    fw::Property<int> state{ACTIVITY_STATE::OPEN};

    void setData(int newState) { state = newState; }
};
using TeamDunActVo = AlwaysOpenActVo;
using RunLoopActVo = AlwaysOpenActVo;

struct PrayActVo {
    struct Reward {
        int item_id = 0;
        int amount = 0;
    };

    fw::Property<int> state;
    std::int64_t nextStartTime = 0;
    fw::Property<int> prayState;  ///< 1 once the player has prayed in this opening
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    fw::Property<int> playerNum;
    fw::Property<int> day;  ///< days on which the crystals were taken, of 3
    std::optional<Id64> rewardRoleID;
    fw::Property<std::vector<Reward>> rewardInfoList;
    fw::Property<int> vitalityTimes;

    bool openState() const { return state() == ACTIVITY_STATE::OPEN; }
    void setData(const p30::sc_30010& info);
};

}  // namespace gm::Activity
