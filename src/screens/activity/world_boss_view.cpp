/*
 * Shows the state of the world boss and leads on to its rules, its map, the last report and
 * inspiring. What it displays comes from the shared WorldBossVo, not from the events, which merely
 * say when to read it again. initialize draws what is already stored and then requests newer data,
 * whose arrival runs updateInfo. An inspire result refreshes just the hint and the bonus, with a
 * pulse.
 */
#include "screens/activity/world_boss_view.h"

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "platform/actions/actions.h"
#include "platform/widgets/label.h"
#include "protocol/p22.pb.h"
#include "screens/activity/entry_panel_rows.h"
#include "screens/activity/world_boss_texts.h"
#include "tables/t_world_boss_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Activity {
namespace {

WorldBossVo& boss() {
    return fw::getDataProxy<ActivityDataProxy>().worldBossVO;
}

}  // namespace

WorldBossView::WorldBossView() : View(std::string(WORLD_BOSS_VIEW.name)) {}

void WorldBossView::initialize() {
    const auto layout = widgetFromJsonFile("ui/new_world_boss_view.json");
    showActivityRow(*layout, ACTIVITY_ID::WORLDBOSS);
    onTap("panel/btnrule", [] {
        Common::TipBox::show({.text = bossText(BOSS_LINE::RULES),
                              .buttons = {BUTTON::CLOSE},
                              .title = bossText(BOSS_LINE::RULES_TITLE)});
    });
    onTap("panel/enter", &WorldBossView::challenge);
    onTap("panel/btnPreReport", [] { WORLD_BOSS_LAST_REPORT_VIEW.open(); });
    onTap("panel/ImageInspire", &WorldBossView::inspire);
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INFO_RESULT, &WorldBossView::updateInfo);
    // The payload is ignored, since this event also comes without an answer when the award popup
    // closes after a pick.
    addEventHandler(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT, [this](const auto&) {
        inspireShow();
        onInspireInfo();
    });
    // Fills the panel from the stored state, so that it is not blank until the answer to the
    // request below arrives.
    updateInfo();
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INFO, boss().bossId);
}

void WorldBossView::updateInfo() {
    const auto* row = tables::find(&tables::WorldBoss::id, boss().bossId);
    // Kept for challenge(), which compares it with the player's map. A boss without a table row
    // gives 0.
    _bossMapId = row ? row->map : 0;
    const bool open = boss().state == ACTIVITY_STATE::OPEN;
    child("panel/opentime")->setVisible(!open);
    // Entering and the previous report exclude each other: the first is offered while the activity
    // is open, the second while it is not.
    Util::setShown(*child<pf::Widget>("panel/enter"), open);
    Util::setShown(*child<pf::Widget>("panel/btnPreReport"), !open);
    // Set without the pulse, which is kept for inspire results.
    child<pf::Label>("panel/LabelAllAddValue")->setText(bonusText(boss().buff));
    inspireShow();
}

void WorldBossView::inspireShow() {
    const auto hint = child<pf::Label>("panel/LabelInspireValue");
    // The same limit as in inspire(), so the hint invites a tap exactly when the popup would open.
    const bool left = boss().inspireLeftTime() > 0;
    hint->setText(bossText(left ? BOSS_LINE::TAP_TO_INSPIRE : BOSS_LINE::NO_INSPIRES_LEFT));
    hint->setTextColor(Util::colorWithId(left ? FONT_COLOR::WHITE : FONT_COLOR::GREEN));
}

void WorldBossView::onInspireInfo() {
    pulseBonus(*child<pf::Label>("panel/LabelAllAddValue"), boss().buff);
}

void WorldBossView::challenge() {
    // Entering is allowed only from a map scene, and not when the player is already on the boss's
    // map. Either case ends in a toast, and no request is sent.
    if (worldStatus().sceneStatus() != SceneStatus::MAP) return prompts().toast(bossText(BOSS_LINE::NOT_IN_TOWN));
    if (worldStatus().mapId() == _bossMapId) return prompts().toast(bossText(BOSS_LINE::ON_BOSS_MAP));
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP, boss().bossId);
}

void WorldBossView::inspire() {
    // The picture still takes taps when no inspires are left, so the count is checked again at the
    // tap.
    if (boss().inspireLeftTime() <= 0) return prompts().toast(bossText(BOSS_LINE::INSPIRES_USED));
    WORLD_BOSS_INSPIRE_VIEW.open();
}

}  // namespace gm::Activity
