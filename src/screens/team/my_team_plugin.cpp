/*
 * Shows the player's team in town as a strip of heads that follows the proxy's current team
 * record. A change of record reaches onTeam through _watch, which tears the old widgets down and
 * builds new ones; build binds the player list to showHeads, which refills the row and ends in
 * applyStrip. _watch lasts as long as the plugin, _scope as long as one team's widgets. The folded
 * state lies outside both and carries over to the next team.
 */
#include "screens/team/my_team_plugin.h"

#include "model/core/prompts.h"
#include "model/team/team_command.h"
#include "model/team/team_data_proxy.h"
#include "model/team/team_routes.h"
#include "platform/layout/layout.h"
#include "platform/widgets/button.h"
#include "screens/team/member_actions.h"
#include "screens/team/team_member_icon.h"
#include "screens/team/team_texts.h"
#include "ui/icons/hero_icon.h"

namespace gm::Team {
namespace {

// Distance between neighbouring heads: from a mark at x 20 they stand at 20, 107, 194 and so on.
constexpr double HEAD_STEP = 87;
constexpr double HEAD_SCALE = 0.9;
constexpr int CATCHER_ORDER = -1;

/// A strip head: no corner number, stars or cross-server badge; the away caption follows the member, a tap opens his
/// menu, and the head blinks with his units while the leader drags one of them.
std::unique_ptr<TeamMemberIcon> createPlayerIcon(const UserPtr& user, const TeamPtr& team, pf::Node& parent,
                                                 pf::Vec2 at) {
    auto head = std::make_unique<TeamMemberIcon>(user, team, true);
    head->setQuality(user->quality);
    head->setText(teamText(AWAY_CAPTION));
    head->setTeamLeader(user->isLeader());
    head->ui()->setScale(HEAD_SCALE);
    parent.addChild(head->ui());
    head->setPosition(at.x, at.y);
    const auto caption = head->textLayer();
    head->bindings().bind(user->inTempLeave, [caption](bool away) { caption->setVisible(away); });
    // The handler is kept by the head, so it holds the head's widget weakly; a strong pointer
    // would tie the two in a cycle.
    head->setOnTap([user, ui = std::weak_ptr(head->ui())] {
        if (const auto shown = ui.lock()) openMemberMenu(user, shown->worldPosition(), MenuPlace::TOWN_STRIP);
    });
    return head;
}

}  // namespace

MyTeamPlugin::MyTeamPlugin(pf::Node& parent) : _proxy(fw::getDataProxy<TeamDataProxy2>()), _parent(parent) {
    // Binding calls onTeam at once, so a player already in a team gets his strip here.
    _watch.bind(_proxy.vo, [this](const TeamPtr& team) { onTeam(team); });
}

MyTeamPlugin::~MyTeamPlugin() {
    // The watch ends first, so that no team change can build widgets while they are being taken
    // down.
    _watch.endScope();
    tearDown();
}

/// Another team record in place of the one shown builds the strip anew, on the team the player is in now.
void MyTeamPlugin::onTeam(const TeamPtr& team) {
    // From team A to B both lines act, from A to null the first alone, from null to B the second
    // alone; the same record again changes nothing.
    if (_panel && team != _team) tearDown();
    if (team && !_panel) build(team);
}

void MyTeamPlugin::build(const TeamPtr& team) {
    _team = team;
    _panel = pf::loadLayout("ui/new_team_plugin.json");
    _parent.addChild(_panel);
    _strip = _panel->child<pf::Widget>("panel/teambg");
    _alone = _strip->child<pf::Widget>("alone");

    // Any touch elsewhere folds the strip away, and goes on to what lies beneath.
    _catcher = pf::make<pf::Widget>();
    _catcher->setAnchor({0, 0});
    _catcher->setSize(pf::DESIGN_SIZE);
    // The world's origin in the parent's coordinates, so that the layer covers the screen wherever
    // the parent stands.
    _catcher->setPosition(_parent.toLocal({0, 0}));
    _catcher->setTouchFilter([this](const pf::Touch&) {
        _stripShown = false;
        applyStrip();
        return false;
    });
    _catcher->setTouchEnabled(true);
    _parent.addChild(_catcher, CATCHER_ORDER);

    _panel->child<pf::Widget>("panel/btnTeam")->setOnTap(_scope.makeHandle([this] {
        _stripShown = !_stripShown;
        applyStrip();
    }));
    const auto check = _strip->child<pf::Widget>("btnCheck");
    check->setOnTap(_scope.makeHandle([] { MY_TEAM_VIEW.open(); }));
    const auto out = _strip->child<pf::Widget>("btnOut");
    out->setOnTap(_scope.makeHandle([this] {
        const bool leader = _proxy.inTeam() && _proxy.vo()->iAmLeader();
        prompts().ask(teamText(leader ? LEADER_LEAVE_ASK : LEAVE_ASK),
                      [] { fw::getDataProxy<TeamDataProxy2>().net().send41003(); });
    }));
    const auto pause = _strip->child<pf::Button>("btnPause");
    pause->setOnTap(_scope.makeHandle([this] {
        const TeamPtr shown = _proxy.vo();
        if (!shown) return;
        if (shown->iAmLeader()) return prompts().toast(teamText(LEADER_CANNOT_PAUSE));
        if (const UserPtr me = shown->myVo()) _proxy.net().send41013(!me->inTempLeave());
    }));
    _buttons = {check, out, pause};

    // Comes after the widgets and _buttons are set, because it runs showHeads at once, and that
    // uses them.
    _scope.bind(team->userList, [this, team] { showHeads(team); });
    if (const UserPtr me = team->myVo())
        _scope.bind(me->inTempLeave,
                    [pause](bool away) { pause->setTitle(teamText(away ? COME_BACK : AWAY_CAPTION)); });
}

// Also runs with nothing built, as when the plugin ends outside a team. The bindings go first, so
// that no change of data reaches heads or buttons on their way out; resetScope leaves _scope
// usable for the next build.
void MyTeamPlugin::tearDown() {
    _scope.resetScope();
    for (const auto& head : _heads) head->finalize();
    _heads.clear();
    _buttons.clear();
    if (_catcher) _catcher->removeFromParent();
    if (_panel) _panel->removeFromParent();
    _catcher = _panel = _strip = _alone = nullptr;
    _team = nullptr;
}

void MyTeamPlugin::showHeads(const TeamPtr& team) {
    for (const auto& head : _heads) head->finalize();
    _heads.clear();
    // The heads stand in a row from the layout's mark.
    pf::Vec2 at = _strip->child("firstHead")->position();
    for (const UserPtr& user : team->userList()) {
        _heads.push_back(createPlayerIcon(user, _team, *_strip, at));
        at.x += HEAD_STEP;
    }
    _alone->setVisible(team->userList->size() <= 1);
    applyStrip();
}

void MyTeamPlugin::applyStrip() {
    if (!_strip) return;
    _strip->setVisible(_stripShown);
    // Hidden buttons and heads give up their touches too; new heads get the same state because
    // showHeads ends here.
    for (const auto& button : _buttons) button->setTouchEnabled(_stripShown);
    for (const auto& head : _heads) head->setTouchEnabled(_stripShown);
}

}  // namespace gm::Team
