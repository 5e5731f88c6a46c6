#include "app/game_view_hooks.h"

#include "framework/game/state.h"
#include "framework/util/lists.h"
#include "model/core/system_data_proxy.h"
#include "model/core/util.h"
#include "model/core/view_lists.h"
#include "model/core/view_trigger.h"
#include "platform/nodes/text.h"
#include "platform/widgets/widget.h"
#include "screens/guide/guide_view.h"
#include "screens/unlock/open_tip.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/ui_style.h"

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
    // What a screen or a panel drew is freed once the player is back in the bare town.
    if (view.name() != fw::GUIDE_VIEW_NAME) fw::State::enableCallGc();
    GuideView::lookAgainIfPointingAt(view);
    ViewTrigger::getInstance().execTriggers(view.name());
}

bool GameViewHooks::closesOnBackdrop(const fw::View& view) {
    return !GlobalViewCtl::isListed(GlobalViewCtl::getPanelGrayExcludeList(), view.name());
}

void GameViewHooks::didCloseOnBackdrop(fw::View& view) {
    GuideView::endIfPointingAt(view);
}

void GameViewHooks::removeGuideView() {
    GuideView::removeGuideView();
}

/// The percentage is written in the game's first text style.
void GameViewHooks::styleLoadingLabel(pf::Text& label) {
    const Common::UIStyle::Style style = Common::UIStyle::fromID(1);
    label.setTextColor(style.fontColor);
    label.setFontSize(style.fontSize);
}

int GameViewHooks::characterLevel() {
    return Util::getCharacterLevel();
}

const fw::Signal<>* GameViewHooks::systemOpenNotice(const fw::View& view) {
    auto& systems = fw::getDataProxy<System::SystemDataProxy>();
    return fw::contains(systems.getOpenTipViews(), view.name()) ? &systems.systemOpenUpdate : nullptr;
}

std::vector<fw::OpenTipRow> GameViewHooks::openTipRows(const fw::View& view) {
    return SystemOpen::tipRowsOf(view.name());
}

std::shared_ptr<fw::OpenTip> GameViewHooks::makeOpenTip(int systemId, fw::View& view,
                                                        const fw::View::TipTargets& targets) {
    // On the layout, which the main view hides during battles and stories while its layer stays.
    const pf::NodePtr parent = view.widget() ? view.widget() : view.getLayer();
    return std::make_shared<SystemOpen::Guide>(systemId, view.name(), parent, targets);
}

}  // namespace gm
