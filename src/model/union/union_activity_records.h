// The records of the guild's activities: battle, boss, trial and beast. Times are server seconds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "protocol/id64.h"

namespace p30 {
class sc_30106;
class sc_30109;
}  // namespace p30

namespace gm::Union {

namespace ACT_STATE {
inline constexpr int CLOSED = 0;
inline constexpr int RUNNING = 1;
inline constexpr int SOON = 2;  ///< the boss's last five minutes before it opens
}  // namespace ACT_STATE

struct UnionKingInfo {
    int kingUnionID = 0;
    std::string kingUnionName{};
    int kingUnionScore = 0;
};

struct UnionScore {
    int id = 0;
    std::string name{};
    int score = 0;
};
using UnionScoreList = std::vector<UnionScore>;
/// The answer's `league`, best first; at equal score the larger id.
UnionScoreList unionScoresOf(const p30::sc_30106& answer);

struct MemberScore {
    Id64 id{};
    int score = 0;
    std::string name{};  ///< like `job`, filled by `unionMyList`; empty for someone who is no member now
    std::string job{};
};
using MemberScoreList = std::vector<MemberScore>;

struct PreviousKing {
    std::int64_t time = 0;
    std::string name{};
    int score = 0;
};

struct UnionBattleVo {
    enum RankPanel { COLLAPSED = -1, EXPANDED = 1 };

    std::int64_t actOpenTime = 0;
    std::int64_t actCloseTime = 0;
    fw::Property<int> currActState;
    fw::Property<std::int64_t> activeTime;  ///< the player is protected until then
    fw::Property<int> clearOutNum;          ///< guild mates who were put off the map
    fw::Property<int> scoreBuyTimes{-1};    ///< -1 until received; a purchase is offered at 0
    fw::Property<int> myScore;              ///< kept by `unionMyList`

    /// With a king guild the first two are set, without one the third.
    fw::Property<std::optional<UnionKingInfo>> kingUnionInfo;
    fw::Property<std::optional<UnionScoreList>> leagueUnionInfo;
    fw::Property<std::optional<UnionScoreList>> allUnionInfo;
    /// As received; show `unionMyList()`.
    fw::Property<std::optional<MemberScoreList>> myUnionInfo;
    int serverAllUnionRefreshTime = 0;  ///< versions of the lists held
    int serverMyUnionRefreshTime = 0;
    fw::Property<std::vector<PreviousKing>> previousKingUnionList;
    /// The battle map's rank panel, a `RankPanel`: collapsed whenever the map's overlay opens or closes.
    int EXTETND_BTN_STATE = COLLAPSED;

    void initPreviousKingUnion(const p30::sc_30109& answer);
    /// The player, then the others by score; empty without a guild.
    MemberScoreList unionMyList();
};

struct UnionBossInfo {
    int id = 0;
    int num = 0;
    int buff = 0;
};

/// The way to the second stage is `mapLinks().passStageNpc`.
struct UnionBossVo {
    enum BattleResult { WON = 1, LOST = 2 };
    enum BossPanel { FOLDED = -1, EXTENDED = 1 };

    std::int64_t actOpenTime = 0;
    std::int64_t actCloseTime = 0;
    std::int64_t actBeforeBroadcastTime = 0;
    std::int64_t activeTime = 0;  ///< from when the player may fight again
    fw::Property<int> currActState;
    fw::Property<int> currStage{-1};
    fw::Property<int> battleResult{-1};
    fw::Property<int> unionKillAllNum;
    fw::Property<int> selfKillNum;
    int killMaxNum = 0;
    fw::Property<std::map<int, UnionBossInfo>> monsterInfoList;  ///< of the second stage, by id
    bool isReviveState = false;
    /// The boss map's boss panel, a `BossPanel`: extended again whenever the map's overlay closes.
    int EXTETND_BTN_STATE = EXTENDED;
};

struct UnionTrialVo {
    struct TopPlayer {
        int user_lvl = 0;
        std::string name{};
        int level = 0;
    };

    fw::Property<int> currentLevel{-1};  ///< passed today; write it with `setCurrentLevel`
    fw::Property<std::optional<TopPlayer>> topPlayer;

    /// A negative level, which means "not known", is stored without a word.
    void setCurrentLevel(int level);
    static int maxLevel();
};

struct UnionBeastVo {
    static constexpr int FOSTER_CD = 600;
    static constexpr int HIRE_CD = 24 * 3600;  ///< also how long a hire's bonus lasts
    static constexpr int FOSTER_COUNT = 3;     ///< a day
    static constexpr int HIRE_LEVEL = 40;
    enum FOSTER_TYPE { NOR = 1, ADV = 2, GOD = 3 };
    enum Currency { GOLD = 1, CRYSTAL = 2 };

    struct Cost {
        int amount = 0;
        int currency = 0;
    };

    int fosterCount = 0;
    std::int64_t lastFosterStamp = 0;
    std::int64_t lastHireStamp = 0;
    int lv = 1;
    int exp = 0;
    int contribute = 0;  ///< the price of a hire
    fw::Signal<> beastInfoUpdate;
    fw::Signal<> hireSucc;

    bool isInFosterCD() const;
    std::string fosterCD() const;  ///< "09:59"
    bool isInHireCD() const;
    std::string hireCD() const;  ///< "23:59:59"
    bool isMaxLv() const;
    int nextExp() const;

    // An unknown type of fostering gives 0.
    static Cost getFosterCost(int fosterType);
    /// If not, offers gold or a recharge.
    static bool fosterMoneyEnough(int fosterType);
    static int getFosterAddExp(int fosterType);
    int getFosterGainUnionContribute(int fosterType) const;
    int getFosterGainUnionExp(int fosterType) const { return getFosterGainUnionContribute(fosterType); }
};

}  // namespace gm::Union
