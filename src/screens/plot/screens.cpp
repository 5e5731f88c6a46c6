// Fills the routes of the story dialogues: in town, in a task and in a battle.
#include "model/core/screen_registry.h"
#include "screens/plot/plot_dialog.h"

namespace gm {

void registerPlotScreens() {
    for (const auto& route : {PLOT_DIALOG, BATTLE_PLOT_DIALOG, BATTLE_NODE_PLOT_DIALOG}) {
        screens().add(route, [route](const PlotArgs& args) { fw::addView<PlotDialog>(route.name, args); });
    }
    screens().add<TaskPlotDialog>(TASK_PLOT_DIALOG);
}

}  // namespace gm
