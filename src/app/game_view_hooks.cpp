#include "app/game_view_hooks.h"

#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "model/core/view_trigger.h"
#include "ui/dialogs/freezing_view.h"

namespace gm {

void GameViewHooks::willInitialize(fw::View& view) {
    if (GlobalViewCtl::isListed(GlobalViewCtl::getShowFreezingViewList(), view.name())) {
        Common::FreezingView::openViewShowFreezing();
    }
}

void GameViewHooks::didOpen(fw::View& view) {
    // A view may have closed itself while it was initialized.
    if (!view.viewHasFinal()) ViewTrigger::getInstance().addView(view.name());
}

void GameViewHooks::didClose(fw::View& view) {
    ViewTrigger::getInstance().execTriggers(view.name());
}

bool GameViewHooks::closesOnBackdrop(const fw::View& view) {
    return !GlobalViewCtl::isListed(GlobalViewCtl::getPanelGrayExcludeList(), view.name());
}

int GameViewHooks::characterLevel() {
    return Util::getCharacterLevel();
}

}  // namespace gm
