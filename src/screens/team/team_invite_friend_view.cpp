/*
 * Fills two popup lists from one layout: online friends to invite into the team, and friends'
 * mirrors to hire. The base initialize loads the layout, closes the view if there is no team,
 * requests data and builds the list, calling virtual methods that the hire view overrides with its
 * own request, rows and empty test. Friend rows come from a snapshot refreshed when the friend
 * list changes; hire rows read the team's canHireMemberList directly and are rebuilt through a
 * binding to it. Taps carry a friend's id, and the current state is looked up again before
 * anything is sent.
 */
#include "screens/team/team_invite_friend_view.h"

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/friend/friend_data_proxy.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/friend/friend_rows.h"
#include "screens/team/team_texts.h"
#include "ui/icons/user_icon.h"
#include "ui/text/rich_text_field.h"

namespace gm::Team {
namespace {

constexpr double NAME_SIZE = 20;
constexpr double HEAD_SCALE = 0.7;
constexpr int HIRES_A_DAY = 2;
constexpr int HIRES_OF_A_SPOUSE = 4;

Friend::FriendDataProxy& friends() {
    return fw::getDataProxy<Friend::FriendDataProxy>();
}

TeamDataProxy2& teams() {
    return fw::getDataProxy<TeamDataProxy2>();
}

// Returns a reference, so the empty list is static and outlives the call. This also lets the hire
// view count its rows when there is no team.
const std::vector<HireEntry>& hireList() {
    static const std::vector<HireEntry> none;
    return teams().inTeam() ? teams().vo()->canHireMemberList() : none;
}

}  // namespace

TeamInviteFriendItem::TeamInviteFriendItem(pf::Widget& item)
    : _name(item.child<pf::Widget>("frame/container_name")),
      _button(item.child<pf::Widget>("frame/btninvite")),
      _level(item.child<pf::Label>("frame/lvl")),
      _power(item.child<pf::Label>("frame/power")),
      _online(item.child<pf::Label>("frame/online")) {
    // The layout's own icon serves as a position marker: it is hidden, and a real user icon takes
    // its place under the same parent.
    const auto laidOut = item.child("frame/userIcon");
    laidOut->setVisible(false);
    _head = laidOut->parent()->add<Util::UIUserIcon>();
    _head->setName("userIcon");
    _head->setScale(HEAD_SCALE);
    _head->setPosition(laidOut->position());
}

void TeamInviteFriendItem::showPerson(const Friend::FriendVO& person, const std::string& suffix) {
    _name->removeAllChildren();
    const auto link = _name->add<RichTextField>();
    link->setText(Friend::nameLinkOf(person.id, person.nick) + suffix, _name->width(), NAME_SIZE, LCColor::BROWN);
    // Centres the text by its upper edge: in a field 30 high, a text 20 high is placed at 15 + 10
    // = 25.
    link->setPosition(0, _name->height() / 2 + link->getSize().height / 2);
    _head->setUserId(person.id);
    _level->setText(std::to_string(person.level));
    _power->setText(std::to_string(person.estimate));
}

void TeamInviteFriendItem::showFriend(const Friend::FriendVO& online) {
    showPerson(online, "");
    _online->setText(online.online ? "在线" : "不在线");
    // Keeps the id and not the record, which belongs to a list that is replaced on the next count.
    // Filling the row again replaces the handler.
    _button->setOnTap([id = online.id] { onTouchBtn(id); });
}

/// Invites the friend, if he is still online.
void TeamInviteFriendItem::onTouchBtn(Id64 friendId) {
    // The row may be older than the friend's state, so he is looked up at the moment of the tap.
    // One who is gone from the list is treated like one who is offline.
    const Friend::FriendVO* now = friends().searchOneFriend(friendId);
    if (!now || !now->online) return prompts().toast(teamText(FRIEND_OFFLINE));
    teams().net().send41005(friendId);
    prompts().toast(teamText(FRIEND_INVITED));
}

void TeamHireMirrorItem::showHire(const HireEntry& entry) {
    showPerson(entry.friendVo, "(镜像)");
    // A friend whose coupleId is the player gets the higher limit: one hire shows as 1/4 for him
    // and as 1/2 for another friend.
    const bool spouse = Util::getCharacterVO().isMe(entry.friendVo.coupleId);
    _online->setText(std::to_string(entry.times) + "/" + std::to_string(spouse ? HIRES_OF_A_SPOUSE : HIRES_A_DAY));
    // The base row holds the button as a plain widget, so the title is set just when it really is
    // a button.
    if (const auto button = std::dynamic_pointer_cast<pf::Button>(_button)) button->setTitle("雇佣");
    _button->setOnTap([id = entry.friendVo.id] { onTouchBtn(id); });
}

/// Hires the friend's mirror once the player says yes.
void TeamHireMirrorItem::onTouchBtn(Id64 friendId) {
    prompts().ask(teamText(HIRE_ASK), [friendId] {
        // The team may have broken up while the question was open, so membership is checked again
        // and the team id is read at the time of the answer.
        if (teams().inTeam()) teams().net().send41025(teams().vo()->id, friendId);
    });
}

TeamInviteFriendView::TeamInviteFriendView() : TeamInviteFriendView(TEAM_INVITE_FRIEND_VIEW.name) {}

TeamInviteFriendView::TeamInviteFriendView(std::string_view name) : View(std::string(name)) {}

void TeamInviteFriendView::initialize() {
    loadLayout("ui/new_team_invite.json");
    setModal(true);
    // Must come before closeWithTeam, which is handed the team. The return ends this method alone,
    // so an override has to make its own check.
    if (!teams().inTeam()) return closeView();
    closeWithTeam(*this, teams().vo());
    onTap("frame/close", &TeamInviteFriendView::closeView);
    onTap("frame/btnReturn", &TeamInviteFriendView::closeView);
    // Both calls are virtual and reach the hire view's versions. They belong here and not in the
    // constructor, where the base versions would run instead.
    reqireFriend();
    initInviteListView();
    addEventHandler(GLOBAL_EVENT.UPDATE_FRIEND_LIST, &TeamInviteFriendView::rebuildFriends);
}

/// Only a fresh, shortened or changed friend list; recommendations, invitations and the blacklist leave it. The hire
/// list follows the hireable friends alone, so a friend list leaves it as it is.
void TeamInviteFriendView::rebuildFriends(FriendList kind) {
    // The hire view inherits this handler too; listsOnlineFriends returns false there, which keeps
    // friend updates from rebuilding its list.
    if (kind == FriendList::ALL_FRIEND && listsOnlineFriends()) initInviteListView();
}

void TeamInviteFriendView::reqireFriend() {
    fw::sendGlobalEvent(GLOBAL_EVENT.GET_FRIEND_LIST);
}

void TeamInviteFriendView::initInviteListView() {
    // A rebuild makes a whole new list, so the old one is removed first, or both would lie on the
    // same background.
    if (_list) _list->removeFromParent();
    _list = Common::RowList<TeamInviteFriendItem>::addTo(*child("frame/bg1"),
                                                         {.layout = "ui/new_team_invite_item.json",
                                                          .count =
                                                              [this] {
                                                                  // Counting takes the snapshot that the rows are then
                                                                  // filled from, so number and content agree.
                                                                  _friends = friends().getOnlineFriendList();
                                                                  return std::ssize(_friends);
                                                              },
                                                          .fill =
                                                              [this](TeamInviteFriendItem& row, int index) {
                                                                  if (index <= std::ssize(_friends))
                                                                      row.showFriend(_friends[index - 1]);
                                                              },
                                                          .gap = 4});
    updateTextState();
}

bool TeamInviteFriendView::isEmpty() const {
    return friends().getOnlineFriendList().empty();
}

void TeamInviteFriendView::updateTextState() {
    child("frame/empty")->setVisible(isEmpty());
}

TeamHireMirrorView::TeamHireMirrorView() : TeamInviteFriendView(TEAM_HIRE_MIRROR_VIEW.name) {}

void TeamHireMirrorView::initialize() {
    TeamInviteFriendView::initialize();
    // The base initialize may have closed the view for want of a team, yet control still returns
    // here, and vo() is used below.
    if (!teams().inTeam()) return;
    initTextUi();
    bind(teams().vo()->canHireMemberList, &TeamHireMirrorView::rebuildList);
}

void TeamHireMirrorView::initTextUi() {
    // Overwrites the invite texts of the shared layout.
    child<pf::Label>("frame/empty")->setText("暂无可雇佣的镜像");
    child<pf::Label>("frame/state")->setText("可雇用次数");
    child<pf::Label>("frame/title")->setText("雇佣镜像");
    updateTextState();
}

void TeamHireMirrorView::rebuildList() {
    initInviteListView();
}

void TeamHireMirrorView::reqireFriend() {
    teams().net().send41024();
}

void TeamHireMirrorView::initInviteListView() {
    if (_list) _list->removeFromParent();
    _list = Common::RowList<TeamHireMirrorItem>::addTo(*child("frame/bg1"),
                                                       {.layout = "ui/new_team_invite_item.json",
                                                        .count = [] { return std::ssize(hireList()); },
                                                        .fill =
                                                            [](TeamHireMirrorItem& row, int index) {
                                                                // The list is read live for each row and may have
                                                                // shrunk since it was counted, so an index past its
                                                                // end is left unfilled.
                                                                if (index <= std::ssize(hireList()))
                                                                    row.showHire(hireList()[index - 1]);
                                                            },
                                                        .gap = 4});
    updateTextState();
}

bool TeamHireMirrorView::isEmpty() const {
    return hireList().empty();
}

}  // namespace gm::Team
