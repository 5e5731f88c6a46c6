/*
 * Wraps one entry panel, chosen by system id, in a titled popup frame. Both openers add a new
 * view, and initialize loads the frame, sets the title and attaches the panel. An absent id
 * selects the prayer all the way through.
 */
#include "screens/activity/activity_info_view.h"

#include "model/core/constants.h"
#include "model/core/util.h"
#include "platform/widgets/label.h"
#include "screens/activity/activity_dun_team_view.h"
#include "screens/activity/mine_war_view.h"
#include "screens/activity/pray_info_view.h"
#include "screens/activity/world_boss_view.h"
#include "tables/t_daily_activity_table.h"

namespace gm::Activity {

namespace {

constexpr char PRAYER_TITLE[] = "体力祈祷";

}  // namespace

ActivityInfoView::ActivityInfoView(std::optional<int> systemId)
    : View(std::string(ACTIVITY_INFO_VIEW.name)), _systemId(systemId) {}

// Must agree with addPanel, whose last branch takes every remaining id: a system added here alone
// would get the world boss panel.
bool ActivityInfoView::hasPanel(int systemId) {
    return systemId == SYSTEM_ID::WORLDBOSS || systemId == SYSTEM_ID::MINEWARFARE || systemId == SYSTEM_ID::TEAMHALL;
}

void ActivityInfoView::open(ActivityInfoArgs args) {
    if (hasPanel(args.systemId)) Util::addView(std::make_shared<ActivityInfoView>(args.systemId));
}

void ActivityInfoView::openPrayer() {
    Util::addView(std::make_shared<ActivityInfoView>(std::nullopt));
}

void ActivityInfoView::initialize() {
    loadLayout("ui/new_activity_info_view.json");
    onTap("frame/close", &ActivityInfoView::closeView);
    // A system without a daily row gets an empty title; only an absent id gets the prayer's.
    const auto* row = _systemId ? tables::find(&tables::DailyActivity::systemId, *_systemId) : nullptr;
    child<pf::Label>("frame/title")->setText(_systemId ? (row ? row->name : "") : PRAYER_TITLE);
    getLayer()->addChild(addPanel()->getLayer());  // each fills the screen, so the panel sits in the frame
}

std::shared_ptr<fw::View> ActivityInfoView::addPanel() {
    // Tested first, since the branches below read the id.
    if (!_systemId) return addChildView<PrayInfoView>();
    if (*_systemId == SYSTEM_ID::TEAMHALL) return addChildView<ActivityDunTeamView>();
    if (*_systemId == SYSTEM_ID::MINEWARFARE) return addChildView<MineWarfareView>();
    return addChildView<WorldBossView>();
}

}  // namespace gm::Activity
