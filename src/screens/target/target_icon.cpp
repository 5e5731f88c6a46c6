/*
 * Shows the current target on a button: a picture in the holder and a text in one or two lines.
 * setTargetInfo comes first, since it stores the row that updateState and makePicture read;
 * showEffect then plays the glow due for a new picture. updateState can run again with a newer
 * state without rebuilding the picture.
 */
#include "screens/target/target_icon.h"

#include "screens/target/target_rows.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"
#include "ui/ui_factory.h"

namespace gm {

TargetIcon::TargetIcon(pf::NodePtr parent)
    : _parent(std::move(parent)),
      _holder(_parent->child("icon")),
      _desc1(_parent->child<pf::Label>("desc1")),
      _desc2(_parent->child<pf::Label>("desc2")),
      _desc1Y(_desc1->y()) {}

void TargetIcon::setTargetInfo(const tables::Target* target) {
    _holder->removeAllChildren();
    _target = target;
    _awaitsGlow = false;
    if (!target) return;
    _holder->addChild(UiFactory::createImage("main_frame.png"), 10);
    if (const pf::NodePtr picture = makePicture()) {
        _holder->addChild(picture);
        _awaitsGlow = true;
    }
}

pf::NodePtr TargetIcon::makePicture() const {
    if (_target->function_icon_type == ICON_TYPE::SUIT) {
        const auto suits = Target::suitsOf(*_target);
        const auto icon = pf::make<Util::UIItemIcon>();
        icon->setItemId(suits.empty() ? 0 : suits.front());
        return icon;
    }
    if (_target->function_icon_type != ICON_TYPE::ITEM) {
        return UiFactory::createImage(_target->function_icon_name + ".png");
    }
    const auto rewards = Target::rewardsOf(*_target);
    // An item target without rewards gets no picture, so setTargetInfo leaves the bare frame and
    // no glow is due.
    if (rewards.empty()) return nullptr;
    const auto icon = pf::make<Util::UIItemIcon>();
    icon->setItemId(rewards.front().template_id);
    icon->setCount(rewards.front().least);
    return icon;
}

void TargetIcon::updateState(const std::optional<TargetState>& state) {
    if (!_target) return;
    const bool levelMet = !state || state->lvl_status > 0;
    const bool taskMet = !state || state->task_status > 0;
    // At most one of twoLines, an unmet level and claimable holds, so the three texts below do not
    // overwrite one another. An unmet finish_lvl of 30 reads "30级领取".
    const bool twoLines = levelMet && !taskMet;
    const bool claimable = _target->target_type == TARGET_TYPE::STAGE && levelMet && taskMet;

    // The offset starts from the y saved at construction, so repeated updates do not drift. With
    // _desc1Y at 40, a single line stands at 30.
    _desc1->setY(twoLines ? _desc1Y : _desc1Y - 10);
    _desc2->setVisible(twoLines);
    _desc2->setText(Target::pieceOf(_target->icon_desc, 2));
    if (twoLines) _desc1->setText(Target::pieceOf(_target->icon_desc, 1));
    if (!levelMet) _desc1->setText(std::to_string(_target->finish_lvl) + "级领取");
    if (claimable) _desc1->setText("点击领取");
    UiFactory::handleNoticeWidget(_parent, claimable);
}

void TargetIcon::showEffect() {
    // The exchange clears the flag, so the glow is added once per picture however often this is
    // called.
    if (std::exchange(_awaitsGlow, false)) Plugin::Effect::addTo(*_holder, "50008", {}, 11)->play();
}

}  // namespace gm
