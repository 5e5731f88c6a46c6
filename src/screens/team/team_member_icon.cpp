/*
 * Wraps a member's head icon and adds team marks to it: a number in the corner, a caption, leader
 * and cross-site badges, and a blink while the member is selected. The constructor picks the inner
 * icon by the member's type and follows the team's selectIndex through _scope, which finalize
 * ends.
 */
#include "screens/team/team_member_icon.h"

#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/icons/user_icon.h"
#include "ui/ui_factory.h"

namespace gm::Team {
namespace {

constexpr int MARK_ORDER = Util::UIItemIcon::ORDER::STAR;
constexpr double CAPTION_FONT = 22;
constexpr double CAPTION_DROP = 15;
constexpr pf::Vec2 CAPTION_MARGIN{6, 2};
constexpr pf::Vec2 CORNER_AT{-25, 25};
constexpr pf::Vec2 BADGE_AT{12, 10};
constexpr int BLINK_TAG = 7301;

std::shared_ptr<Util::UIHeroIcon> innerIconOf(const MemberPtr& member, bool showBg) {
    // A hero member is drawn from its template; any other member is drawn as a user by id.
    if (!dynamic_cast<const TeamMemberHeroVo2*>(member.get())) return pf::make<Util::UIUserIcon>(member->id, showBg);
    const auto& hero = static_cast<const TeamMemberHeroVo2&>(*member);
    return pf::make<Util::UIHeroIcon>(hero.templateId, showBg);
}

std::shared_ptr<pf::Image> badge(pf::Node& icon, std::string_view picture, pf::Vec2 at) {
    auto image = UiFactory::createImage(picture, {.x = at.x, .y = at.y});
    icon.addChild(image, MARK_ORDER);
    return image;
}

}  // namespace

TeamMemberIcon::TeamMemberIcon(MemberPtr member, const TeamPtr& team, bool showBg)
    : _vo(std::move(member)), _icon(innerIconOf(_vo, showBg)) {
    // Without a team there is no selection to follow, and the icon does not blink.
    if (!team) return;
    // The weak pointer keeps this binding from holding the team alive. An index of 0 selects
    // nobody; with 3, the member at index 3 blinks and the others stop.
    _scope.bind(team->selectIndex, [this, weakTeam = std::weak_ptr(team)](int selected) {
        const auto held = weakTeam.lock();
        onSelect(selected != 0 && held && held->indexOf(*_vo) == selected);
    });
}

TeamMemberIcon::~TeamMemberIcon() {
    finalize();
}

void TeamMemberIcon::setIndex(int index) {
    // Numbers out of range leave the present mark alone, while 0 removes it.
    if (index == _index || index > MAX_INDEX || index < 0) return;
    _index = index;
    if (_corner) _corner->removeFromParent();
    _corner = index > 0 ? badge(*_icon, "txt_zuduijiaobiao_" + std::to_string(index) + ".png", CORNER_AT) : nullptr;
}

void TeamMemberIcon::setText(const std::string& caption) {
    if (_caption) _caption->removeFromParent();
    const auto text = UiFactory::createUiText(caption, CAPTION_FONT);
    const auto backing = UiFactory::createImage("huihediban.png", {.y = -CAPTION_DROP});
    backing->setNineSlice();
    // A margin of 6 by 2 around the words, which would otherwise touch the backing's edge.
    backing->setSize({text->width() + 2 * CAPTION_MARGIN.x, text->height() + 2 * CAPTION_MARGIN.y});
    text->setPosition(backing->width() / 2, backing->height() / 2);
    backing->addChild(text);
    _caption = backing;
    _icon->addChild(backing, MARK_ORDER);
}

void TeamMemberIcon::setTeamLeader(bool leader) {
    // A repeated value changes nothing, so badges do not stack up.
    if (leader == isTeamLeader()) return;
    if (leader) {
        _leaderBadge = badge(*_icon, "txt_teamleader.png", BADGE_AT);
    } else {
        _leaderBadge->removeFromParent();
        _leaderBadge.reset();
    }
}

void TeamMemberIcon::setCrossSite(bool crossSite) {
    if (crossSite == isCrossSite()) return;
    if (crossSite) {
        _crossBadge = badge(*_icon, "txt_kuafu.png", BADGE_AT);
    } else {
        _crossBadge->removeFromParent();
        _crossBadge.reset();
    }
}

void TeamMemberIcon::setStar(int star) {
    _icon->setStar(star);
}

void TeamMemberIcon::setQuality(int quality) {
    _icon->setQuality(quality);
}

void TeamMemberIcon::setPosition(double x, double y) {
    _icon->setPosition(x, y);
}

void TeamMemberIcon::setTouchEnabled(bool enabled) {
    _icon->setTouchEnabled(enabled);
}

void TeamMemberIcon::setOnTap(std::function<void()> handler) {
    _icon->setOnTap(std::move(handler));
}

void TeamMemberIcon::onSelect(bool selected) {
    const auto& head = _icon->head();
    if (!selected) return stopBlink();
    // A second start is refused, or two fades would run on one head.
    if (!head || _blinking) return;
    _blinking = true;
    // One round takes 1.2: a wait of 0.5, a fade to opacity 100 over 0.2, and back to 255 over
    // 0.5.
    head->runAction(pf::repeatForever(pf::sequence(pf::delay(0.5), pf::fadeTo(0.2, 100), pf::fadeTo(0.5, 255))),
                    BLINK_TAG);
}

void TeamMemberIcon::stopBlink() {
    if (!_blinking) return;
    _blinking = false;
    if (const auto& head = _icon->head()) {
        head->stopActionsByTag(BLINK_TAG);
        // The action may be stopped halfway through a fade, so full opacity is restored by hand.
        head->setOpacity(255);
    }
}

void TeamMemberIcon::finalize() {
    // The destructor calls this as well, so a second run must do nothing.
    if (_finalized) return;
    _finalized = true;
    // The binding ends first, so that no selection change reaches an icon being taken down.
    _scope.endScope();
    _caption.reset();
    _corner.reset();
    _icon->removeFromParent();
}

}  // namespace gm::Team
