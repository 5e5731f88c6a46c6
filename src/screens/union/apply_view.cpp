/*
 * Lists the players who asked to join and sends the verdicts on them. Verdicts from a row's
 * buttons, from its menu and from the two buttons for the whole list all go through decide, which
 * sends only while there is a guild. The view follows the current guild and, through it, that
 * guild's applyList. A change in the list leads to refresh, which reloads the rows from the list
 * as sorted by the count callback.
 */
#include "screens/union/apply_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/core/global_events.h"
#include "model/core/markup.h"
#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_routes.h"
#include "platform/widgets/label.h"
#include "screens/union/union_panel.h"
#include "ui/choices/button_list.h"
#include "ui/icons/user_icon.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

using namespace Config;

constexpr double BACK_DELAY = 0.4;

MyUnionPtr guild() {
    return unionProxy().myUnion();
}

void decide(int verdict, std::optional<Id64> id = {}) {
    if (unionProxy().hasUnion()) unionProxy().net().send33009(verdict, id);
}

// The verdict goes out without an id, as it concerns the whole list. Button 1 is OK, the first of
// the buttons given; any other answer sends nothing.
void askAll(const std::string& text, int verdict) {
    prompts().confirm(
        {.text = text, .buttons = {BUTTON::OK, BUTTON::CANCEL}, .onClose = [verdict](const Answer& answer) {
             if (answer.button == 1) decide(verdict);
         }});
}

int myJob() {
    const auto me = guild() ? guild()->myMember() : nullptr;
    return me ? me->job() : 0;
}

}  // namespace

// The sort is stable, so applicants of equal level keep their order: levels 30, 45, 30 become 45
// and then the two 30s as they stood. Entries must not be null.
void sortApplicants(MemberList& applicants) {
    std::stable_sort(applicants.begin(), applicants.end(),
                     [](const MemberPtr& left, const MemberPtr& right) { return left->lvl() > right->lvl(); });
}

MyUnionApplyRender::MyUnionApplyRender(pf::Widget& item) : PlayerRow(item) {
    _box->child<pf::Widget>("ButtonAgree")->setOnTap([this] {
        if (_applicant) decide(UnionCommand::APPROVE, _applicant->id);
    });
    _box->child<pf::Widget>("ButtonReject")->setOnTap([this] {
        if (_applicant) decide(UnionCommand::REFUSE, _applicant->id);
    });
}

void MyUnionApplyRender::show(const MemberPtr& applicant, int index) {
    // Stored even when null: the row is then hidden, and its two buttons and its menu do nothing.
    _applicant = applicant;
    _index = index;
    _box->setVisible(applicant != nullptr);
    if (!applicant) return;
    label("LabelLvl")->setText(fmt::format("Lv.{}", applicant->lvl()));
    showPerson(applicant->id, applicant->nickName, true);
    const TimeText::LastSeen seen = TimeText::passTime(applicant->leaveTime());
    label("LabelTime")->setText(seen.text);
    label("LabelTime")->setTextColor(Util::colorWithId(seen.color));
    label("LabelPower")->setText(fmt::format("战斗力：{}", applicant->power()));
}

void MyUnionApplyRender::openMenu(pf::Vec2 point) const {
    const Menu menu = applicantMenu(myJob());
    if (!_applicant || menu.actions.empty()) return;
    // The menu keeps the id and not the row, so a choice still concerns this applicant if the row
    // has been given another one meanwhile.
    const Id64 id = _applicant->id;
    Util::ButtonList::show(nullptr, point, menu.texts, [menu, id](int index, const std::string&) {
        // Choices count from 1, so 1 picks actions[0]; 0 or a number past the end is ignored.
        if (index < 1 || index > std::ssize(menu.actions)) return;
        switch (menu.actions[index - 1]) {
            case MEMBER_MGR_ACCEPT: return decide(UnionCommand::APPROVE, id);
            case MEMBER_MGR_REFUSE: return decide(UnionCommand::REFUSE, id);
            case MEMBER_MGR_DETAIL: return fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, id);
            case MEMBER_MGR_REFUSE_ALL: return decide(UnionCommand::REFUSE_ALL);
            default: return;
        }
    });
}

MyUnionApplyView::MyUnionApplyView() : View(std::string(UNION_APPLY_VIEW.name), FullScreen) {}

void MyUnionApplyView::initialize() {
    // Without a guild the view closes before anything is built or bound, and _list stays null.
    if (!guild()) return closeView();
    loadLayout("ui/new_unionmembermanager.json");
    _list = Common::RowList<MyUnionApplyRender>::addTo(
        *child("frame/bg/ImageList"),
        {.layout = "ui/new_unionmembermbig.json",
         .count =
             [] {
                 if (!guild()) return 0;
                 // Sorted in place, because fill picks the applicants by position from this same
                 // list.
                 sortApplicants(guild()->applyList.edit());
                 return static_cast<int>(guild()->applyList->size());
             },
         .fill =
             [](MyUnionApplyRender& row, int index) {
                 const auto& applicants = guild()->applyList();
                 row.show(index <= std::ssize(applicants) ? applicants[index - 1] : nullptr, index);
             },
         .gap = 4});
    onTap("frame/bg/ButtonAgreeAll", [] { askAll("是否同意所有入会申请", UnionCommand::APPROVE_ALL); });
    onTap("frame/bg/ButtonRejectAll", [] { askAll("是否拒绝所有入会申请", UnionCommand::REFUSE_ALL); });
    onTap(getCloseBtn(), &MyUnionApplyView::closeView);
    onTap("frame/ButtonBack", [this] {
        closeView();
        // The delay runs on the proxy and its callback captures nothing, so the guild panel's
        // opening does not lean on this view, which is already closed.
        unionProxy().after(BACK_DELAY, [] { UNION_MAIN_VIEW.open(); });
    });
    // Bound after the list is made, since follow leads to refresh, which uses _list unchecked.
    bind(unionProxy().myUnion, &MyUnionApplyView::follow);
}

void MyUnionApplyView::follow(const MyUnionPtr& guild) {
    // A guild gone while the list is open takes the list with it.
    if (!guild) return closeView();
    if (_guild == guild) return;
    // _guild remembers whose applyList is bound, so that the old one can be let go before the new
    // one is followed. It is replaced before the new binding because refresh reads it.
    if (_guild) unbind(_guild->applyList);
    _guild = guild;
    bind(guild->applyList, &MyUnionApplyView::refresh);
}

pf::WidgetPtr MyUnionApplyView::getCloseBtn() {
    return child<pf::Widget>("frame/ButtonClose");
}

void MyUnionApplyView::refresh() {
    _list->reload(1);
    child("frame/bg/ImageList/LabelTips")->setVisible(!_guild || _guild->applyList->empty());
}

}  // namespace gm::Union
