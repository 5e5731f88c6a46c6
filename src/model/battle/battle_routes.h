// The battle's screens that other features open, find or close, and the places where features add to a battle.
#pragma once

#include <functional>

#include "framework/runtime.h"
#include "model/core/route.h"

namespace pf {
class Node;
}

namespace gm {

struct TrusteeshipArgs {
    std::optional<int> levelId{};  ///< absent for the stage whose battle is running

    static TrusteeshipArgs fromOptions(const ViewOptions& options) { return {options.number(1)}; }
};

struct WorldBossResultArgs {
    int damage = 0;
};

inline constexpr Route<TrusteeshipArgs> TRUSTEESHIP_VIEW{"TrusteeshipView"};
/// The battle opens it; the activities fill it with a `Fight::ResultView`.
inline constexpr Route<WorldBossResultArgs> WORLD_BOSS_BATTLE_RESULT_VIEW{"WorldBossBattleResultView"};

// Only the battle opens these.
inline constexpr std::string_view FIGHT_SKILL_BAR_VIEW_NAME = "FightSkillBarView";
inline constexpr std::string_view BATTLE_RESULT_VIEW_NAME = "Battle.BattleResultView";
inline constexpr std::string_view FIGHT_FAIL_VIEW_NAME = "Fight.FightFailView";
inline constexpr std::string_view FIGHT_TRUSTEESHIP_TIPS_VIEW_NAME = "Fight.FightTrusteeshipTipsView";

struct BattleLinks {
    /// Filled by the chat screens. The strip has the bottom left corner, 400 x 110, and ends with `layer`.
    std::function<void(pf::Node& layer, bool onTeamChannel)> addChatStrip = [](pf::Node&, bool) {};
};

inline BattleLinks& battleLinks() {
    return fw::Runtime::current().get<BattleLinks>();
}

}  // namespace gm
