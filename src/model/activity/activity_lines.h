// The lines of the world boss's and the silver-mine war's text files, by name.
#pragma once

namespace gm::Activity {

/// Lines of the world boss's text file.
namespace BOSS_LINE {
constexpr int RULES = 1;
constexpr int RULES_TITLE = 2;
constexpr int ON_BOSS_MAP = 3;
constexpr int INSPIRES_USED = 4;
constexpr int TAP_TO_INSPIRE = 5;
constexpr int NO_INSPIRES_LEFT = 6;
constexpr int NOT_ENDED = 7;
constexpr int TOTAL_DAMAGE = 8;
constexpr int ALL_CHALLENGERS = 9;
constexpr int NOBODY_FOUGHT = 10;
constexpr int NOT_KILLED = 11;
constexpr int CHEST_MAY_HOLD = 12;
constexpr int GOLD = 13;
constexpr int CRYSTALS = 14;
constexpr int CURRENCY_SHORT = 15;
constexpr int TREASURE_WON = 19;
constexpr int BOSS_KILLED = 20;
constexpr int CRYSTALS_SHORT = 21;
constexpr int REVIVING = 22;
constexpr int TRY_HARDER = 23;
constexpr int REVIVE_FAILED = 24;
constexpr int REVIVED = 25;
constexpr int NOBODY_YET = 26;
constexpr int CALL_TO_BATTLE = 30;
constexpr int INSPIRE_QUESTION = 31;
constexpr int NOT_IN_TOWN = 32;
}  // namespace BOSS_LINE

/// Lines of the mine war's text file.
namespace MINE_LINE {
constexpr int RULES = 1;
constexpr int INSPIRE = 2;
constexpr int STEALTH = 3;
constexpr int GOT_A_USE = 4;
constexpr int FOE_LEFT = 5;
constexpr int STEALTH_TIP = 8;
constexpr int INSPIRE_TIP = 9;
constexpr int SILVER_COLLECTED = 10;
constexpr int LEAVE_ASK = 12;
constexpr int ROBBED_BY = 13;
constexpr int FOE_REVIVING = 14;
constexpr int RANK_AWARDS = 15;
constexpr int GO_COLLECT = 16;
constexpr int PREPARING = 17;
constexpr int TROLLS = 18;
constexpr int ORCS = 19;
constexpr int INSPIRES_USED_UP = 20;
constexpr int STEALTHS_USED_UP = 21;
constexpr int ROBBED_FROM = 25;
constexpr int COLLECTED = 26;
constexpr int TIME_LEFT = 27;
constexpr int CALL_TO_BATTLE = 28;
constexpr int NOT_IN_A_TEAM = 29;
}  // namespace MINE_LINE

}  // namespace gm::Activity
