/*
 * Shows the war's entry panel and offers either the enter button or the opening hours, depending
 * on the state in the activity data proxy. Opening asks for fresh info, and the result event
 * applies the state again. Entering only sends an event; the panel does not close itself here.
 */
#include "screens/activity/mine_war_view.h"

#include "model/activity/activity_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "platform/widgets/widget.h"
#include "screens/activity/entry_panel_rows.h"
#include "screens/activity/mine_war_texts.h"
#include "screens/activity/world_boss_texts.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"

namespace gm::Activity {

MineWarfareView::MineWarfareView() : View(std::string(NAME)) {}

void MineWarfareView::initialize() {
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO);  // a fresh state for the enter button
    const auto layout = widgetFromJsonFile("ui/new_minewarfare_view.json");
    showActivityRow(*layout, ACTIVITY_ID::MINEWARFARE);
    onTap("panel/btnrule", [] { Common::TipBox::show({.text = mineText(MINE_LINE::RULES), .buttons = {BUTTON::OK}}); });
    onTap("panel/enter", [] { fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_ENTER_MAP); });
    addEventHandler(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_INFO_RESULT, &MineWarfareView::onInfoResult);
    // Applies the state already stored, so the panel is right before any answer arrives.
    onInfoResult();
}

void MineWarfareView::onInfoResult() {
    const bool open = fw::getDataProxy<ActivityDataProxy>().mineWarfareVo.state == ACTIVITY_STATE::OPEN;
    // Exactly one of the two shows; every state but OPEN counts as closed.
    Util::setShown(*child<pf::Widget>("panel/enter"), open);
    child("panel/opentime")->setVisible(!open);
}

}  // namespace gm::Activity
