/*
 * Lists the applicants of the team that was current when the view opened. The view asks for the
 * list on opening and again when applyCount changes; a new list comes in through applyList, whose
 * binding runs showList to count and fill the rows. Accepting and clearing send requests and leave
 * the rows alone until a new list arrives.
 */
#include "screens/team/team_apply_list_view.h"

#include <algorithm>

#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/widgets/label.h"
#include "screens/team/my_team_user_item.h"
#include "screens/team/team_texts.h"
#include "ui/icons/user_icon.h"

namespace gm::Team {
namespace {

constexpr double HEAD_SCALE = 0.85;

}  // namespace

TeamApplyListItem::TeamApplyListItem(pf::Widget& item)
    : _head(item.child<pf::Widget>("frame/head")),
      _agree(item.child<pf::Widget>("frame/btn_agree")),
      _levelName(item.child<pf::Label>("frame/level_name")),
      _fashion(item.child<pf::Label>("frame/fanshion")),
      _estimate(item.child<pf::Label>("frame/estimate")) {
    // The layout is shared with the rows of the my-team screen, so the parts an applicant's row
    // needs are switched on here.
    _agree->setVisible(true);
    item.child("frame/power_caption")->setVisible(true);
}

void TeamApplyListItem::show(const TeamMemberUserVo2& applicant) {
    _levelName->setText(levelAndName(applicant));
    _fashion->setText(applicant.fashion());
    _estimate->setText(std::to_string(applicant.estimate()));
    // A row is filled again for other applicants, so the former icon has to go or the two would
    // overlap.
    if (_icon) _icon->removeFromParent();
    _icon = _head->add<Util::UIUserIcon>(applicant.id);
    _icon->setStar(applicant.star());
    _icon->setQuality(applicant.quality);
    _icon->setScale(HEAD_SCALE);
    _icon->setPosition(_head->width() / 2, _head->height() / 2);
    // The id is copied into the handler: a tap accepts the player this row shows, even after the
    // list has changed.
    _agree->setOnTap([id = applicant.id] { fw::getDataProxy<TeamDataProxy2>().net().send41017(id); });
}

TeamApplyListView::TeamApplyListView()
    : View(std::string(TEAM_APPLY_LIST_VIEW.name)), _proxy(fw::getDataProxy<TeamDataProxy2>()) {}

void TeamApplyListView::initialize() {
    _team = _proxy.vo();
    if (!_team) return closeView();
    _proxy.net().send41014();
    loadLayout("ui/new_team_apply_list.json");
    setModal(true);
    closeWithTeam(*this, _team);
    onTap("frame_layer/close_btn", &TeamApplyListView::closeView);
    onTap("frame_layer/btn_clean", [this] { _proxy.net().send41016(); });
    _list = Common::RowList<TeamApplyListItem>::addTo(*child("frame_layer/bg_layar_fro"),
                                                      {.layout = "ui/new_team_my_gruop_item.json",
                                                       .count = [this] { return std::ssize(_team->applyList()); },
                                                       .fill =
                                                           [this](TeamApplyListItem& row, int index) {
                                                               const auto& applicants = _team->applyList();
                                                               // Indices start at 1; one past the end leaves its
                                                               // row as it is instead of reading beyond the list.
                                                               if (index <= std::ssize(applicants))
                                                                   row.show(*applicants[index - 1]);
                                                           },
                                                       .gap = 4});
    bind(_team->applyList, &TeamApplyListView::showList);
    // The request for the first list went out above, so this waits for a change of the count.
    bind(
        _proxy.applyCount, [this] { _proxy.net().send41014(); }, fw::CallNow::No);
}

/// A new list is counted and filled where the leader had scrolled to: one comes with every applicant count.
void TeamApplyListView::showList() {
    // Row 1 is the lowest to start from: an index of 0 becomes 1, while 7 stays 7.
    _list->reload(std::max(1, _list->getCurShowIndex()));
    child("frame_layer/empty")->setVisible(_team->applyList->empty());
}

}  // namespace gm::Team
