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

struct PlotArgs {
    int plotId = 0;
    std::optional<int> taskId{};  ///< the task whose script waits for the last line
    std::function<void()> callback{};
};

inline constexpr Route<GuideArgs> GUIDE_VIEW{"GuideView"};
inline constexpr Route<GuideArgs> GUIDE_ON_LINE_VIEW{"GuideOnLineView"};
inline constexpr Route<PlotArgs> PLOT_DIALOG{"PlotDialog"};
/// The dialogue of a talk to an NPC, which raises SPECIAL_TASK_COMPLETE when it goes.
inline constexpr Route<PlotArgs> TASK_PLOT_DIALOG{"TaskPlotDialog"};
/// The plain dialogue under names of its own: after a battle, and within a story scene.
inline constexpr Route<PlotArgs> BATTLE_PLOT_DIALOG{"BattlePlotDialog"};
inline constexpr Route<PlotArgs> BATTLE_NODE_PLOT_DIALOG{"BattleNodePlotDialog"};

}  // namespace gm
