#include "screens/activity/activity_info_view.h"

#include "model/core/constants.h"
#include "model/core/util.h"
#include "platform/widgets/label.h"
#include "screens/activity/activity_dun_team_view.h"
#include "screens/activity/world_boss_view.h"
#include "tables/t_daily_activity_table.h"

namespace gm::Activity {

ActivityInfoView::ActivityInfoView(const ActivityInfoArgs& args)
    : View(std::string(ACTIVITY_INFO_VIEW.name)), _systemId(args.systemId) {}

bool ActivityInfoView::hasPanel(int systemId) {
    return systemId == SYSTEM_ID::WORLDBOSS || systemId == SYSTEM_ID::TEAMHALL;
}

void ActivityInfoView::open(ActivityInfoArgs args) {
    if (hasPanel(args.systemId)) Util::addView(std::make_shared<ActivityInfoView>(args));
}

void ActivityInfoView::initialize() {
    loadLayout("ui/new_activity_info_view.json");
    onTap("dim", &ActivityInfoView::closeView);
    onTap("frame/close", &ActivityInfoView::closeView);
    const auto* row = tables::find(&tables::DailyActivity::systemId, _systemId);
    child<pf::Label>("frame/title")->setText(row ? row->name : "");
    const std::shared_ptr<fw::View> panel = _systemId == SYSTEM_ID::TEAMHALL
                                                ? std::shared_ptr<fw::View>(addChildView<ActivityDunTeamView>())
                                                : addChildView<WorldBossView>();
    getLayer()->addChild(panel->getLayer());  // both fill the screen, so the panel sits in the frame
}

}  // namespace gm::Activity
