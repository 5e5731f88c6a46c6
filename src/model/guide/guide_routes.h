// The guide overlays and the plot dialogues.
#pragma once

#include <functional>

#include "model/core/route.h"

namespace gm {

struct GuideArgs {
    std::vector<int> guideIDList{};
    std::optional<int> taskId{};  ///< the task whose script waits for the guide's end
    bool isNavigation = false;    ///< a `GuideNavigationView`, which shares the step guide's view name
};

struct NewSkillOpenArgs {
    int level = 0;       ///< the player's
    int functionId = 0;  ///< the row of the function-open table

    static NewSkillOpenArgs fromOptions(const ViewOptions& options) {
        return {options.number(1).value_or(0), options.number(2).value_or(0)};
    }
};

struct PlotArgs {
    int plotId = 0;
    std::optional<int> taskId{};  ///< the task whose script waits for the last line
    std::function<void()> callback{};

    static PlotArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(0)}; }
};

inline constexpr Route<GuideArgs> GUIDE_VIEW{"GuideView"};
inline constexpr Route<GuideArgs> GUIDE_ON_LINE_VIEW{"GuideOnLineView"};
/// A task script's guide of this id is the walking guide, which has no rows.
inline constexpr int WALK_GUIDE_ID = 1000;
/// Opens with the task whose script waits for it.
inline constexpr Route<std::optional<int>> WALK_GUIDE_VIEW{"WalkGuideView"};
/// These three hold the battle while they show.
inline constexpr Route<GuideArgs> GUIDE_SKILL_BAR_VIEW{"GuideFightSkillBarView"};
inline constexpr Route<> GUIDE_SLIDE_VIEW{"GuideFightSlideView"};
inline constexpr Route<NewSkillOpenArgs> NEW_SKILL_OPEN_VIEW{"NewSkillOpenView"};

inline constexpr Route<PlotArgs> PLOT_DIALOG{"PlotDialog"};
/// The dialogue of a talk to an NPC, which raises SPECIAL_TASK_COMPLETE when it goes.
inline constexpr Route<PlotArgs> TASK_PLOT_DIALOG{"TaskPlotDialog"};
/// The plain dialogue under names of its own: after a battle, and within a story scene.
inline constexpr Route<PlotArgs> BATTLE_PLOT_DIALOG{"BattlePlotDialog"};
inline constexpr Route<PlotArgs> BATTLE_NODE_PLOT_DIALOG{"BattleNodePlotDialog"};

}  // namespace gm
