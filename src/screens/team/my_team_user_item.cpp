/*
 * Fills a member row from one player record and keeps it current through bindings. show first
 * empties the row, then makes the icon and hangs the bindings on the icon's own scope, so that
 * clear ends them together with the icon. The head's tap handler is set once and decides by
 * _memberVo between the member menu and the invite menu.
 */
#include "screens/team/my_team_user_item.h"

#include "platform/widgets/label.h"
#include "screens/team/member_actions.h"
#include "screens/team/team_member_icon.h"
#include "screens/team/team_texts.h"
#include "ui/icons/hero_icon.h"

namespace gm::Team {

constexpr double IN_HEAD = 40;
constexpr double HEAD_SCALE = 0.85;

std::string levelAndName(const TeamMemberUserVo2& member) {
    return "Lv." + std::to_string(member.lvl()) + " " + member.nickname + (member.isMirror ? "(镜像)" : "");
}

MyTeamUserItem::MyTeamUserItem(pf::Widget& item)
    : _head(item.child<pf::Widget>("frame/head")),
      _levelName(item.child<pf::Label>("frame/level_name")),
      _fashion(item.child<pf::Label>("frame/fanshion")),
      _estimate(item.child<pf::Label>("frame/estimate")),
      _powerCaption(item.child<pf::Widget>("frame/power_caption")),
      _emptyTip(item.child<pf::Widget>("frame/empty_tip")) {
    // Holds this for as long as the head lives, so the row has to stay where it was made.
    _head->setOnTap([this] { onTapHead(); });
}

MyTeamUserItem::~MyTeamUserItem() {
    clear();
}

void MyTeamUserItem::clear() {
    // The icon ends before _memberVo is let go, because its bindings refer to the record and to
    // this row's labels.
    if (_icon) _icon->finalize();
    _icon.reset();
    _memberVo.reset();
    _head->removeAllChildren();
    for (const auto& label : {_levelName, _fashion, _estimate}) label->setText("");
    _powerCaption->setVisible(false);
    _emptyTip->setVisible(true);
}

void MyTeamUserItem::show(const TeamPtr& team, UserPtr member) {
    // A row is used again for other players, so the former icon and its bindings go first; a null
    // member leaves the row empty.
    clear();
    if (!member) return;
    _powerCaption->setVisible(true);
    _emptyTip->setVisible(false);
    _memberVo = std::move(member);
    _icon = std::make_unique<TeamMemberIcon>(_memberVo, team);
    TeamMemberIcon& icon = *_icon;
    icon.setIndex(team->indexOf(*_memberVo));
    icon.setStar(_memberVo->star());
    icon.setQuality(_memberVo->quality);
    icon.setText(teamText(AWAY_CAPTION));
    _head->addChild(icon.ui());
    icon.ui()->setScale(HEAD_SCALE);
    icon.setPosition(IN_HEAD, IN_HEAD);

    const TeamMemberUserVo2& shown = *_memberVo;
    fw::Scope& scope = icon.bindings();
    scope.bind(shown.isLeader, [&icon](bool leader) { icon.setTeamLeader(leader); });
    scope.bind(shown.crossSite, [&icon](bool cross) { icon.setCrossSite(cross); });
    scope.bind(shown.star, [&icon](int star) { icon.setStar(star); });
    // The caption's text stays set; the binding switches its visibility alone.
    scope.bind(shown.inTempLeave, [&icon](bool away) { icon.textLayer()->setVisible(away); });
    scope.bind(shown.estimate, [this](int power) { _estimate->setText(std::to_string(power)); });
    // Binding writes the text at once, so the label emptied by clear is filled here.
    scope.bind(shown.lvl, [this, &shown] { _levelName->setText(levelAndName(shown)); });
    scope.bind(shown.fashionId, [this, &shown] { _fashion->setText(shown.fashion()); });
}

void MyTeamUserItem::onTapHead() {
    if (!_memberVo) return onTouchEmptyCell();
    openMemberMenu(_memberVo, _head->worldPosition(), MenuPlace::MY_TEAM);
}

void MyTeamUserItem::onTouchEmptyCell() {
    openInviteMenu(_head->worldPosition());
}

}  // namespace gm::Team
