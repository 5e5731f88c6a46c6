// The screens of the daily activities.
#pragma once

#include <optional>

#include "model/core/route.h"

namespace p22 {
class sc_22107;
}

namespace gm {

struct ActivityArgs {
    std::optional<int> systemID{};  ///< the entry to scroll to

    static ActivityArgs fromOptions(const ViewOptions& options) { return {options.number(1)}; }
};

inline constexpr Route<ActivityArgs> ACTIVITY_VIEW{"Activity.ActivityView"};
inline constexpr Route<> RACE_TRIAL_VIEW{"RaceTrialView"};
struct RaceTrialPanelArgs {
    int type = 1;               ///< the race, a row of the race-trial table
    bool hasReturnBtn = false;  ///< true: the close button closes this panel only
};
inline constexpr Route<RaceTrialPanelArgs> RACE_TRIAL_PANEL_VIEW{"RaceTrialPanelView"};
/// The awards of one difficulty, by its id.
struct DifficultyArgs {
    int id = 0;
};
inline constexpr Route<DifficultyArgs> RACE_TRIAL_REWARD_VIEW{"RaceTrialRewardView"};
inline constexpr Route<DifficultyArgs> TREASURE_SEA_REWARD_VIEW{"TreasureSeaRewardView"};
inline constexpr Route<> TREASURE_SEA_INFO_VIEW{"TreasureSeaInfoView"};
struct TreasureModeArgs {
    int mode = 1;  ///< 1 the goblin, 2 the pirate
};
inline constexpr Route<TreasureModeArgs> TREASURE_SEA_PANEL_VIEW{"TreasureSeaPanelView"};
inline constexpr Route<> RETRIEVE_EXP_VIEW{"RetrieveExpView"};

/// The popup that holds an activity's entry panel: the world boss's, the mine war's or the team dungeon's.
struct ActivityInfoArgs {
    int systemId = 0;

    static ActivityInfoArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(0)}; }
};
inline constexpr Route<ActivityInfoArgs> ACTIVITY_INFO_VIEW{"Activity.ActivityInfoView"};

/// The stamina prayer's entry panel, held by the popup above, and its map's overlay. The prayer is closed on the
/// server: no feature opens them.
inline constexpr Route<> PRAY_INFO_VIEW{"PrayInfoView"};
inline constexpr Route<> PRAY_SCENE_VIEW{"PraySceneView"};

/// The world boss's popups.
struct InspireAwardArgs {
    int kind = 1;  ///< 1 copper, 2 silver, 3 gold

    static InspireAwardArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(1)}; }
};
inline constexpr Route<> WORLD_BOSS_VIEW{"Activity.WorldBossView"};
inline constexpr Route<> WORLD_BOSS_INSPIRE_VIEW{"WorldBossInspireView"};
inline constexpr Route<InspireAwardArgs> WORLD_BOSS_INSPIRE_AWARD_VIEW{"WorldBossInspireAwardView"};
inline constexpr Route<> WORLD_BOSS_REPORT_VIEW{"WorldBossReportView"};
inline constexpr Route<> WORLD_BOSS_LAST_REPORT_VIEW{"WorldBossLastReportView"};

/// The overlays of the two activity maps.
inline constexpr Route<> WORLD_BOSS_BATTLE_VIEW{"WorldBossBattleView"};
inline constexpr Route<> MINE_WARFARE_BATTLE_VIEW{"MineWarfareBattleView"};

/// The mine war's whole ranking, from the last answer the map's overlay received, if any.
struct MineWarfareRankArgs {
    std::shared_ptr<const p22::sc_22107> ranking{};
};
inline constexpr Route<MineWarfareRankArgs> MINE_WARFARE_RANK_VIEW{"MineWarfareRankView"};

}  // namespace gm
