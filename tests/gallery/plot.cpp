#include "gallery/entry.h"
#include "model/guide/guide_routes.h"

namespace gm {

GALLERY(PLOT_DIALOG) {
    PLOT_DIALOG.open({.plotId = 2000112});
    settleSeconds = 3;
}

// A line of two that ends its first line between phrases.
GALLERY(PLOT_DIALOG, "phrases") {
    PLOT_DIALOG.open({.plotId = 2010601});
    settleSeconds = 3;
}

GALLERY(TASK_PLOT_DIALOG) {
    TASK_PLOT_DIALOG.open({.plotId = 2000108});
    settleSeconds = 3;
}

GALLERY(BATTLE_PLOT_DIALOG) {
    BATTLE_PLOT_DIALOG.open({.plotId = 2000111});
}

GALLERY(BATTLE_NODE_PLOT_DIALOG) {
    BATTLE_NODE_PLOT_DIALOG.open({.plotId = 2000104});
}

}  // namespace gm
