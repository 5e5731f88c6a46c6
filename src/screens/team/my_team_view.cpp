/*
 * Runs the team screen by following the proxy's team record. initialize sets up what lasts as long
 * as the screen and then binds the record, which calls onTeam: null leads to the platform view, a
 * new record goes to bindTeam. There the former team's bindings and formation are dropped and new
 * ones made, so that rows, goal, buttons and cells draw on the same _team. The button handlers
 * test the player's role and situation, then send a request or show why not.
 */
#include "screens/team/my_team_view.h"

#include "model/core/prompts.h"
#include "model/core/world_status.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "screens/team/member_actions.h"
#include "screens/team/my_team_member_list.h"
#include "screens/team/my_team_user_item.h"
#include "screens/team/team_texts.h"
#include "ui/ui_factory.h"

namespace gm::Team {
namespace {

constexpr char FRAME[] = "frame_layer/";
constexpr pf::Vec2 APPLY_MARK_AT{-5, 25};  ///< the applicants' mark, at the button's left edge

// The member list within its area: narrower and lower than the area, so that the area's edge shows around it.
constexpr pf::Size MEMBERS_INSET{10, 75};
constexpr double MEMBERS_LEFT = 3;
// For an area 400 high the list is 325 high with its top at 340, which leaves 15 below it; at the
// sides 3 stay free on the left and 7 on the right.
constexpr double MEMBERS_BELOW_TOP = 60;

std::string framePath(std::string_view name) {
    return FRAME + std::string(name);
}

}  // namespace

MyTeamView::MyTeamView()
    : View(std::string(MY_TEAM_VIEW.name), FullScreen), _proxy(fw::getDataProxy<TeamDataProxy2>()) {}

// Defined here, where MyTeamMemberList is complete, as the unique_ptr to it needs.
MyTeamView::~MyTeamView() = default;

void MyTeamView::initialize() {
    loadLayout("ui/new_team_my_gruop.json");
    onTap("close_btn", &MyTeamView::closeView);
    onTap(framePath("btn_embattle"), [] { prompts().toast(IN_DEVELOPMENT); });
    onTap(framePath("btn_totem"), [] { prompts().toast(IN_DEVELOPMENT); });
    onTap(framePath("btn_hero"), [] { TEAM_CHEER_VIEW.open(); });
    onTap(framePath("btn_apply"), &MyTeamView::onApply);
    const auto invite = child(framePath("btn_invite"));
    onTap(invite, [invite = std::weak_ptr(invite)] { openInviteMenu(invite.lock()->worldPosition()); });
    _pause = std::dynamic_pointer_cast<pf::Button>(onTap(framePath("btn_pause"), &MyTeamView::onPause));
    onTap(framePath("btn_quit"), &MyTeamView::onQuit);
    _autoMatch = std::dynamic_pointer_cast<pf::Button>(onTap(framePath("btn_automatch"), &MyTeamView::onAutoMatch));
    _count = child<pf::Label>(framePath("team_num"));
    _goal = child<pf::Label>(framePath("task"));
    const auto leaderSet = child<pf::Label>(framePath("leader_set"));
    UiFactory::addUnderLineToLabel(*leaderSet);
    onTap(leaderSet, &MyTeamView::onLeaderSet);

    const auto area = child(framePath("bg_layar_fro1"));
    _members = pf::make<Common::RowList<MyTeamUserItem>>(
        pf::Size{area->width() - MEMBERS_INSET.width, area->height() - MEMBERS_INSET.height},
        Common::RowList<MyTeamUserItem>::Options{
            .layout = "ui/new_team_my_gruop_item.json",
            .count = [] { return MyTeamUserItem::TEAM_MIRROR_COUNT; },
            .fill =
                [this](MyTeamUserItem& row, int index) {
                    // Row indices start at 1: with three players, row 3 takes users[2] and row 4
                    // gets null, which shows it empty. Without a team all five rows are empty.
                    const auto& users = _team ? _team->userList() : std::vector<UserPtr>();
                    row.show(_team, index <= std::ssize(users) ? users[index - 1] : nullptr);
                },
            .gap = 4});
    // A vertical list stands by its upper left corner.
    _members->setPosition(MEMBERS_LEFT, area->height() - MEMBERS_BELOW_TOP);
    area->addChild(_members);
    const auto apply = child(framePath("btn_apply"));
    bind(_proxy.applyCount, [apply](int count) { UiFactory::handleNoticeWidget(apply, count > 0, APPLY_MARK_AT); });
    // Stays last: it calls onTeam at once, and bindTeam needs the labels, buttons and list from
    // above.
    bind(_proxy.vo, &MyTeamView::onTeam);
}

void MyTeamView::finalize() {
    // The bindings go before the formation, because their handlers call into it.
    _teamScope.endScope();
    _formation.reset();
}

void MyTeamView::onTeam(const TeamPtr& team) {
    if (!team) {
        TEAM_PLATFORM_VIEW.open();
        return closeView();
    }
    // A record in place of the one shown is followed: staying on the old one would show, and drag, a team that is gone.
    if (team != _team) bindTeam(team);
}

void MyTeamView::bindTeam(const TeamPtr& team) {
    // The old bindings end before _team changes, and _team is set before the new ones, whose first
    // calls read it through showGoal and the row filler.
    _teamScope.resetScope();
    _formation.reset();
    _team = team;
    MyTeamMemberList::Cells cells;
    // Cell gezhi_1 goes to cells[0] and gezhi_16 to cells[15], the order the formation expects.
    for (int pos = 1; pos <= MyTeamMemberList::MAX_MEMBER_NUM; ++pos)
        cells[pos - 1] = child(framePath("gezhi_" + std::to_string(pos)));
    _formation = std::make_unique<MyTeamMemberList>(*child("frame_layer"), cells, team);

    // A new leader re-sorts the players, and with them the corner numbers of the formation.
    _teamScope.bind(team->userList, [this](const std::vector<UserPtr>& users) {
        _members->reload();
        _count->setText(teamText(MEMBER_COUNT, {static_cast<int>(users.size())}));
        _formation->rebulid();
    });
    _teamScope.bind(team->matchType, [this] { showGoal(); });
    _teamScope.bind(team->matchLvlMin, [this] { showGoal(); });
    _teamScope.bind(team->matchLvlMax, [this] { showGoal(); });
    if (const UserPtr me = team->myVo())
        _teamScope.bind(me->inTempLeave, [this](bool away) { showPauseButton(*_pause, away); });
    _teamScope.bind(team->inMatch, [this](bool matching) {
        showMatchButton(*_autoMatch, matching);
        child(framePath("match_label"))->setVisible(matching);
    });
    // No call at once: the userList binding above has just built the icons.
    _teamScope.bind(
        team->memberList, [this] { _formation->rebulid(); }, fw::CallNow::No);
}

void MyTeamView::showGoal() {
    // A goal named X for levels 30 to 45 reads X(30级-45级).
    _goal->setText(_team->matchName() + "(" + std::to_string(_team->matchLvlMin()) + "级-" +
                   std::to_string(_team->matchLvlMax()) + "级)");
}

void MyTeamView::onApply() {
    if (!_team->iAmLeader()) return prompts().toast(teamText(MEMBERS_CANNOT));
    TEAM_APPLY_LIST_VIEW.open();
}

void MyTeamView::onLeaderSet() {
    if (!_team->iAmLeader()) return prompts().toast(teamText(MEMBERS_CANNOT));
    TEAM_AUTO_MATCH_BOX.open();
}

void MyTeamView::onPause() {
    if (_team->iAmLeader()) return prompts().toast(teamText(LEADER_CANNOT_PAUSE));
    if (worldStatus().inStory()) return prompts().toast(teamText(NO_PAUSE_IN_DUNGEON));
    if (const UserPtr me = _team->myVo()) _proxy.net().send41013(!me->inTempLeave());
}

void MyTeamView::onQuit() {
    const bool leader = _team->iAmLeader();
    // In a dungeon the leader is refused but a member may go; a fight holds both back.
    if (leader && worldStatus().inStory()) return prompts().toast(teamText(LEADER_STAYS_IN_DUNGEON));
    if (worldStatus().inBattle() == BattleState::STATE_FIGHTING) return prompts().toast(teamText(NO_LEAVING_IN_BATTLE));
    prompts().ask(teamText(leader ? LEADER_LEAVE_ASK : LEAVE_ASK), makeHandle([this] {
                      _proxy.net().send41003();
                      // Tested again at the answer, since the player may have left the dungeon
                      // while the prompt stood open.
                      if (worldStatus().inStory()) worldStatus().exitHeroRoad(true);
                  }));
}

void MyTeamView::onAutoMatch() {
    if (!_team->iAmLeader()) return prompts().toast(teamText(MEMBERS_CANNOT));
    // Type 0 is no choice yet: the box, which starts from 1 in that case, opens instead of a
    // request.
    if (_team->matchType() == 0) {
        TEAM_AUTO_MATCH_BOX.open();
        return;
    }
    _proxy.net().send41019(!_team->inMatch());
}

}  // namespace gm::Team
