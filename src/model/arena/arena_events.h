// The arena's events, what they carry, and its result codes.
#pragma once

#include <string>
#include <vector>

#include "framework/events/event.h"
#include "protocol/id64.h"

namespace p23 {
class Rank;
class sc_23001;
class sc_23007;
}  // namespace p23

namespace gm::Arena {

/// Empty for 0, which is success.
std::string errorTxt(int code);

struct Opponent {
    Id64 id{};
    int pos = 0;  ///< the slot, 1 to 4
};

/// A row of a rank list.
struct RankVo {
    explicit RankVo(const p23::Rank& data, int position = 0);

    Id64 userId;
    int rankScore = 0;
    std::string userName;
    std::string unionName;
    std::string unionSName;
    int unionIconId = 0;
    int attWinCount = 0;
    int defWinCount = 0;
    int rankFall = 0;  ///< positive when the player moved up
    std::string rankNum;
};

struct RankData {
    std::vector<RankVo> ranksList{};
    int score = 0;
};

}  // namespace gm::Arena

namespace gm {

struct ArenaEvents : fw::EventTable {
    constexpr ArenaEvents() : EventTable("ARENA") {}

    // Global.
    Key<> ASK_ARENA_DATA{this, "ASK_ARENA_DATA"};
    Key<std::string> ASK_RECORD_REPLAY{this, "ASK_RECORD_REPLAY"};  ///< a record's replay key
    Key<int> ASK_GET_REWARD{this, "ASK_GET_REWARD"};                ///< a cup band

    // State.
    Key<> BUY_FIGHT_TIME{this, "BUY_FIGHT_TIME"};
    Key<> BUY_FIGHT_TIME_SUCCESS{this, "BUY_FIGHT_TIME_SUCCESS"};
    Key<> REFRESH_ENEMYS{this, "REFRESH_ENEMYS"};
    Key<> ENEMY_REFRESH_SUCCESS{this, "ENEMY_REFRESH_SUCCESS"};
    Key<> ENCOURAGE_FIGHT{this, "ENCOURAGE_FIGHT"};
    Key<> ENCOURAGE_FIGHT_SUCCESS{this, "ENCOURAGE_FIGHT_SUCCESS"};
    Key<> CLEAR_CD{this, "CLEAR_CD"};
    Key<> CLEAR_CD_SUCCESS{this, "CLEAR_CD_SUCCESS"};
    Key<Arena::Opponent> ON_CLICK_ARENA_ITEM{this, "ON_CLICK_ARENA_ITEM"};
    Key<Arena::Opponent> FIGHT_ENEMY{this, "FIGHT_ENEMY"};
    Key<p23::sc_23001> REFRESH_ARENA_DATA{this, "REFRESH_ARENA_DATA"};  ///< only while the arena's screen is open
    Key<> ASK_DEFIANT_RECORD_DATA{this, "ASK_DEFIANT_RECORD_DATA"};
    Key<p23::sc_23007> NEW_DEFIANT_RECORD{this, "NEW_DEFIANT_RECORD"};
    Key<int> ASK_ARENA_RANK_DATA{this, "ASK_ARENA_RANK_DATA"};  ///< a cup count
    Key<Arena::RankData> RES_ARENA_RANK_DATA{this, "RES_ARENA_RANK_DATA"};
};
inline const ArenaEvents ARENA;

}  // namespace gm
