/*
 * Draws a round skill slot from a frame, the skill's picture, a grey copy of it and a level text,
 * and plays two animations on them. The overrides supply these parts, while the base class is
 * asked for the icon and its id. The frame is made in initialize and used later without a check;
 * the level text and the grey copy are made when they are first needed.
 */
#include "ui/icons/user_skill_icon.h"

#include "framework/util/math.h"
#include "model/core/audio_manager.h"
#include "platform/actions/actions.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/models/effect.h"

namespace gm::Util {
namespace {

constexpr double LARGE_ICON_SCALE = 1.1;
constexpr int LAST_SMALL_SLOT = 2;

std::string roundPictureOf(const std::string& iconId) {
    return "battle_" + iconId + ".png";
}

}  // namespace

void UserSKillIcon::initialize() {
    _slotFrame = addPicture("yuanicon.png", {{}, ORDER::ITEM_GRAY});
}

int UserSKillIcon::templateId() const {
    // A skill id of 300 gives 3. The last two digits of an id become the fraction that toInt is
    // handed.
    return fw::toInt(skillId() / 100.0);
}

IconBase::ImagePtr UserSKillIcon::addIcon(const std::string& iconId) {
    auto picture = addPicture(roundPictureOf(iconId), {{}, ORDER::BG});
    // Slots 1 and 2 keep the picture's own scale; those from 3 up show it a tenth larger.
    if (_slotIndex > LAST_SMALL_SLOT) picture->setScale(LARGE_ICON_SCALE);
    return picture;
}

void UserSKillIcon::showLevel(const std::string& text) {
    if (!_levelText) _levelText = addText({{0, -52}, ORDER::LEVEL});
    _levelText->setText(text);
}

void UserSKillIcon::showGray() {
    // The old copy goes first, so an icon that is no longer grey, or has no id, is left without
    // one.
    drop(_grayIcon);
    if (!iconGray() || iconId().empty()) return;
    _grayIcon = addPicture(roundPictureOf(iconId()), {{}, ORDER::ITEM});
    _grayIcon->setScale(LARGE_ICON_SCALE);
    _grayIcon->setGrey(true);
}

void UserSKillIcon::showTrimmings(bool shown) {
    _slotFrame->setVisible(shown);
    if (_levelText) _levelText->setVisible(shown);
    if (_upgradeFlag) _upgradeFlag->setVisible(shown);
}

void UserSKillIcon::playNewOpenEff() {
    if (!icon()) return;
    constexpr double fadeSeconds = 1.1;
    showTrimmings(false);
    icon()->setOpacity(0);
    icon()->runAction(pf::fadeIn(fadeSeconds));
    // The wait is as long as the fade, so the trimmings return once the picture is fully visible.
    // The frame then shrinks from double size, and all is at rest 1.5 seconds after the start.
    runAction(pf::sequence(pf::delay(fadeSeconds), pf::call([this] {
                               showTrimmings(true);
                               _slotFrame->setScale(2);
                               _slotFrame->runAction(pf::scaleTo(0.4, 1));
                           })));
}

void UserSKillIcon::playUpgradeEff(const std::function<void()>& callback) {
    // An effect held from an earlier call is ended first, so that two do not run over each other.
    if (_upgradeEffect) _upgradeEffect->finalize();
    if (callback) callback();
    _upgradeEffect = Plugin::Effect::addTo(*this, "50080", {}, ORDER::LEVEL);
    _upgradeEffect->playOnce(callback);
    Common::AudioManager::getInstance().playEffectWithName("effect_skill_lvup");
}

}  // namespace gm::Util
