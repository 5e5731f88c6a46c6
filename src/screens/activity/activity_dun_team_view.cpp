/*
 * Fills the entry panel from the team dungeon's activity row and ties its buttons to the rules
 * box, the friendship shop and the walk to the NPC. The bound activity state decides whether the
 * way in or the closed notice shows.
 */
#include "screens/activity/activity_dun_team_view.h"

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "model/core/world_status.h"
#include "model/mall/mall_routes.h"
#include "platform/widgets/label.h"
#include "screens/activity/entry_panel_rows.h"
#include "tables/t_operation_activity_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"

namespace gm::Activity {
namespace {

constexpr char RULE_STR[] =
    "1.选择等级段后，可以创建或加入一支地下城队伍。<br>"
    "2.每支队伍最多3人，创建者即为队长。<br>"
    "3.队长可以调整队员的出战顺序。<br>"
    "4.队长按队伍实力选择合适的首领，开始挑战。<br>"
    "5.队员按顺序出战，前一名队员的英雄全部阵亡后，由下一名接替。<br>"
    "6.战斗结束后，按击败的怪物波数发放奖励。<br>"
    "7.每人每天有8次奖励次数，每获得一次奖励消耗一次；次数用完后击败首领不再有奖励。<br>"
    "8.战斗中途掉线的玩家不能获得奖励。<br>"
    "9.没有奖励次数的玩家仍可帮助他人挑战。<br>"
    "10.帮助主角等级比自己低10级及以上的玩家，可以获得友情点。";

}  // namespace

ActivityDunTeamView::ActivityDunTeamView() : View("Activity.ActivityDunTeamView") {}

void ActivityDunTeamView::initialize() {
    widgetFromJsonFile("ui/new_team_act.json");
    // Without a table row the description and the awards stay as the layout has them; a row
    // without awards passes an empty list.
    if (const auto* row = tables::find(&tables::OperationActivity::id, ACTIVITY_ID::TEAM_DUN)) {
        child<pf::Label>("panel/descTime")->setText(row->desc);
        addAwardCells(*child<pf::Widget>("panel/bg3"), row->award.value_or(std::vector<int>{}));
    }
    onTap("panel/enter", &ActivityDunTeamView::enter);
    onTap("panel/btnrule", [] { Common::TipBox::show({.text = RULE_STR, .buttons = {BUTTON::OK}, .title = ""}); });
    onTap("panel/btnFriendness", [] { UNIVERSAL_SHOP_PANEL.open({.shopType = STORETYPE::FRIENDSHIP}); });
    bind(fw::getDataProxy<ActivityDataProxy>().teamDunActVo.state, &ActivityDunTeamView::showState);
}

void ActivityDunTeamView::showState(int state) {
    // CLOSED shows the notice and OPEN the button; any other state would show neither.
    child("panel/notopen")->setVisible(state == ACTIVITY_STATE::CLOSED);
    const auto enter = child<pf::Widget>("panel/enter");
    Util::setShown(enter, state == ACTIVITY_STATE::OPEN);
}

// The popup that holds the panel closes with the daily list, then the walk begins.
void ActivityDunTeamView::enter() {
    ACTIVITY_VIEW.close();
    ACTIVITY_INFO_VIEW.close();
    // This uses no member of the view, so it does not depend on the panel outliving the two
    // closes.
    worldStatus().findPathToNpc(DUN_TEAM_NPC_ID);
}

}  // namespace gm::Activity
