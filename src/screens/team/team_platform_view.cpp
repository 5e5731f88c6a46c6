/*
 * Shows the proxy's activities in a row list and turns taps into requests on its net object. No
 * handler changes the screen itself: rows redraw when a bound value of their activity changes, and
 * the screen gives way to the team screen when the proxy's `vo` becomes a team.
 */
#include "screens/team/team_platform_view.h"

#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/team/team_texts.h"

namespace gm::Team {

TeamPlatformItem::TeamPlatformItem(pf::Widget& item)
    : _name(item.child<pf::Label>("team_name")),
      _tips(item.child<pf::Label>("team_tips")),
      _waiting(item.child<pf::Label>("wait_num")),
      _matchTips(item.child<pf::Label>("match_tips")),
      _match(item.child<pf::Button>("btn_match")) {}

// The scope is reset before the new binds, or a reused row would go on hearing its former
// activity. The handlers keep a reference, so `activity` must stay in place while the row shows
// it.
void TeamPlatformItem::show(TeamActivityVo2& activity) {
    _scope.resetScope();
    _scope.bind(activity.inAutoMatch, [this](bool matching) { showMatching(matching); });
    const auto showCounts = [this, &activity] {
        _waiting->setText(teamText(WAITING_COUNTS, {activity.leaderCount(), activity.memberCount()}));
    };
    _scope.bind(activity.leaderCount, showCounts);
    _scope.bind(activity.memberCount, showCounts);
    _name->setText(activity.name);
    _tips->setText(activity.suggest());
    // The flag is read at the tap, not here: while matching is on, the tap sends false and so
    // cancels.
    _match->setOnTap(_scope.makeHandle(
        [&activity] { fw::getDataProxy<TeamDataProxy2>().net().send41002(activity.type, !activity.inAutoMatch()); }));
}

void TeamPlatformItem::showMatching(bool matching) {
    _matchTips->setVisible(matching);
    showMatchButton(*_match, matching);
}

TeamPlatformView::TeamPlatformView()
    : View(std::string(TEAM_PLATFORM_VIEW.name), FullScreen), _proxy(fw::getDataProxy<TeamDataProxy2>()) {}

void TeamPlatformView::initialize() {
    _proxy.net().send41010();
    loadLayout("ui/new_team_platform.json");
    onTap("close_btn", &TeamPlatformView::closeView);
    onTap("frame_layer/btn_totem", [] { prompts().toast(IN_DEVELOPMENT); });
    onTap("frame_layer/btn_hero", [] { TEAM_CHEER_VIEW.open(); });
    onTap("frame_layer/btn_create", [this] { _proxy.net().send41001(); });
    _list = Common::RowList<TeamPlatformItem>::addTo(*child("frame_layer/bg_layar_fro1"),
                                                     {.layout = "ui/new_team_platform_item.json",
                                                      .count = [this] { return std::ssize(_proxy.activityList); },
                                                      .fill =
                                                          [this](TeamPlatformItem& row, int index) {
                                                              // Row indexes start at 1: with three activities,
                                                              // index 3 shows element 2, and index 4 leaves the
                                                              // row as it is.
                                                              if (index <= std::ssize(_proxy.activityList))
                                                                  row.show(_proxy.activityList[index - 1]);
                                                          }});
    // Creating a team ends here too: the button only sends its request, and the screen stays until
    // `vo` holds a team.
    bind(_proxy.vo, [this](const TeamPtr& team) {
        if (!team) return;
        MY_TEAM_VIEW.open();
        closeView();
    });
}

}  // namespace gm::Team
