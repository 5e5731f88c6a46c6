/*
 * Pictures the team views for a team made in one of two ways. fillTeam composes a team of five and
 * sends it as a server message, while createTeam goes through the platform view's button and
 * leaves demo alone in its team; awaitApplicant builds on the latter. Either has to run before a
 * view that shows the team is opened. Two entries let the server's answer arrive and then push
 * their own over it.
 */
#include "gallery/entry.h"
#include "model/team/team_routes.h"
#include "practice_server/rules/roles.h"
#include "protocol/p25.pb.h"
#include "protocol/p41.pb.h"
#include "support/app/battle_journey.h"

namespace gm {
namespace {

constexpr int HERO_TEMPLATES[] = {601001, 601002, 601003, 601005, 602001, 602002, 602008, 601007, 601004, 601006};

/// Demo and four residents with two heroes each, led by demo or by the first resident.
void fillTeam(test::Journey& entry, bool demoLeads) {
    practice::Player& self = test::serverSelf(entry);
    const auto& residents = practice::residents(entry.server().world());
    // With eight residents these are numbers 7, 6, 5 and 3; with fewer, one could come twice or an
    // index run out. The order matters, as places in this list decide the leader, the absent one
    // and the mirror below.
    const std::vector<practice::Player*> players{&self, residents.rbegin()[0], residents.rbegin()[1], residents[5],
                                                 residents[3]};
    p41::sc_41000 push;
    p41::TeamInfo& team = *push.mutable_team_info();
    team.set_team_id(90);
    team.set_match_type(2);
    team.set_match_lvl_min(40);
    team.set_match_lvl_max(70);
    int cell = 1;
    for (std::size_t index = 0; index < players.size(); ++index) {
        const practice::Player& player = *players[index];
        p41::UserInfo& user = *team.add_user_list();
        player.id.writeTo(*user.mutable_id());
        user.set_nickname(player.name);
        user.set_lvl(player.level());
        user.set_site("s1");
        user.set_estimate(3000 + 900 * player.level());
        user.set_quality(3);
        user.set_star(2);
        user.set_sex(player.sex);
        // Exactly one leader either way. With demoLeads true, only index 0 passes the comparison;
        // with it false, indexes 1 to 4 pass it and the bracket keeps just index 1.
        user.set_is_leader((index == 0) == demoLeads && (demoLeads || index == 1) ? 1 : 0);
        user.set_is_mirror(index == 4 ? 1 : 0);
        user.set_temp_leave(index == 3 ? 1 : 0);
        // One counter numbers users and heroes together, three cells to a player: demo gets 1 with
        // heroes at 2 and 3, the next player 4 with 5 and 6, and so on up to 15.
        user.set_pos(cell++);
        for (int hero = 0; hero < 2; ++hero) {
            p41::HeroInfo& unit = *team.add_hero_list();
            unit.mutable_id()->set_high(7);
            // The cell is read before set_pos raises it, so the ids differ from hero to hero:
            // demo's two get 102 and 103.
            unit.mutable_id()->set_low(static_cast<unsigned>(100 + cell));
            player.id.writeTo(*unit.mutable_user_id());
            // Five players with two heroes each give indexes 0 to 9, so each of the ten templates
            // appears once; the remainder keeps a longer player list within the array.
            unit.set_template_id(HERO_TEMPLATES[(2 * index + hero) % std::size(HERO_TEMPLATES)]);
            unit.set_quality(2 + hero);
            unit.set_star(1 + hero);
            unit.set_pos(cell++);
        }
    }
    self.send(push);
    // The step lets the message arrive before the caller opens a view.
    entry.step(0.5);
}

/// Demo leads a team of one, made by taps.
void createTeam(test::Journey& entry) {
    TEAM_PLATFORM_VIEW.open();
    entry.tap("创建队伍");
    entry.awaitView(MY_TEAM_VIEW.name);
}

/// With the goal set, a resident asks to join ten seconds later.
void awaitApplicant(test::Journey& entry) {
    createTeam(entry);
    TEAM_AUTO_MATCH_BOX.open();
    entry.tap("btnOk");
    entry.step(10.5);
}

}  // namespace

GALLERY(TEAM_PLATFORM_VIEW) {
    TEAM_PLATFORM_VIEW.open();
    awaitText("队长1人");
}

GALLERY(MY_TEAM_VIEW) {
    TEAM_PLATFORM_VIEW.open();
    tap("创建队伍");
    awaitView(MY_TEAM_VIEW.name);
}

GALLERY(MY_TEAM_VIEW, "leader") {
    fillTeam(*this, true);
    MY_TEAM_VIEW.open();
}

GALLERY(MY_TEAM_VIEW, "applicant") {
    awaitApplicant(*this);
}

GALLERY(MY_TEAM_VIEW, "member") {
    fillTeam(*this, false);
    MY_TEAM_VIEW.open();
}

GALLERY(TEAM_AUTO_MATCH_BOX) {
    createTeam(*this);
    TEAM_AUTO_MATCH_BOX.open();
}

GALLERY(TEAM_AUTO_MATCH_BOX, "picker") {
    createTeam(*this);
    TEAM_AUTO_MATCH_BOX.open();
    tap("level_upper_bg");
}

GALLERY(TEAM_APPLY_LIST_VIEW) {
    awaitApplicant(*this);
    TEAM_APPLY_LIST_VIEW.open();
    awaitText("同意");
}

GALLERY(TEAM_APPLY_LIST_VIEW, "empty") {
    createTeam(*this);
    TEAM_APPLY_LIST_VIEW.open();
}

GALLERY(TEAM_CHEER_VIEW) {
    TEAM_CHEER_VIEW.open();
    step(1);
}

GALLERY(TEAM_INVITE_FRIEND_VIEW) {
    createTeam(*this);
    TEAM_INVITE_FRIEND_VIEW.open();
    awaitText("在线");
}

GALLERY(TEAM_INVITE_FRIEND_VIEW, "empty") {
    createTeam(*this);
    TEAM_INVITE_FRIEND_VIEW.open();
    // The list must show before the push; otherwise the server's answer could come later and
    // replace it.
    awaitText("在线");
    push<p25::sc_25001>("");
}

GALLERY(TEAM_HIRE_MIRROR_VIEW, "empty") {
    createTeam(*this);
    TEAM_HIRE_MIRROR_VIEW.open();
    awaitText("月下弦");  // the server's answer first, which the empty one then replaces
    push<p41::sc_41024>("");
    awaitText("暂无可雇佣的镜像");
}

GALLERY(TEAM_HIRE_MIRROR_VIEW) {
    createTeam(*this);
    TEAM_HIRE_MIRROR_VIEW.open();
    awaitText("雇佣");
}

GALLERY("MainView", "team") {
    fillTeam(*this, true);
    settleSeconds = 0.6;
    closes = false;
}

}  // namespace gm
