/*
 * Fills the prayer's entry panel with its reward icons and lets the stored state choose between
 * the enter button and the hours. The state is bound, so a change while the panel is open switches
 * the two. Entering sends the request and closes the activity view without waiting for an answer.
 */
#include "screens/activity/pray_info_view.h"

#include "model/activity/activity_command.h"
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/util.h"
#include "platform/widgets/label.h"
#include "screens/activity/pray_texts.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"

namespace gm::Activity {
namespace {

PrayActVo& prayer() {
    return fw::getDataProxy<ActivityDataProxy>().prayActVo;
}

}  // namespace

PrayInfoView::PrayInfoView() : View(std::string(PRAY_INFO_VIEW.name)) {}

void PrayInfoView::initialize() {
    widgetFromJsonFile("ui/new_pray_act.json");
    for (size_t i = 0; i < REWARD_LIST.size(); ++i) {
        // The layout counts its cells from 1, so the first reward goes into cell1. Each reward
        // needs such a cell.
        auto icon = Util::addCentred<Util::UIItemIcon>(*child("panel/cell" + std::to_string(i + 1)));
        icon->setItemId(REWARD_LIST[i]);
        icon->setHasTip(true);
    }
    onTap("panel/enter", &PrayInfoView::enter);
    bind(prayer().state, &PrayInfoView::showState);
}

// The prayer has no system of its own, so nothing locks it.
void PrayInfoView::enter() {
    fw::globalCommand<ActivityCommand>().send30011();
    ACTIVITY_VIEW.close();
}

void PrayInfoView::showState(int state) {
    const bool open = state == ACTIVITY_STATE::OPEN;
    const auto enterButton = child<pf::Widget>("panel/enter");
    Util::setShown(enterButton, open);
    child("panel/time")->setVisible(!open);
    child("panel/timeTip")->setVisible(!open);
    // The hours are written on every state change, even while hidden.
    child<pf::Label>("panel/time")->setText(clockText(prayer().startTime) + "-" + clockText(prayer().endTime));
}

}  // namespace gm::Activity
