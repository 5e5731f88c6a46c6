/*
 * Drives one buff button from two sides. Server counts come in through update or show, which set
 * the uses label, the grey copy, the glow and a one-second countdown; touches go through onTouch,
 * which shows the tip and runs the use callback. Whether a release counts as a use depends on the
 * flag that the last show left behind.
 */
#include "screens/activity/mine_war_buff_button.h"

#include "model/core/prompts.h"
#include "model/core/time_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/activity/mine_war_texts.h"
#include "ui/models/effect.h"
#include "ui/tips/string_tip.h"

namespace gm::Activity {
namespace {

constexpr char GLOW_EFFECT[] = "50080";
constexpr double GLOW_RISE = 3;
constexpr int GLOW_DEPTH = -1;  // behind the button, whose uses and time stay readable

}  // namespace

MineBuffButton::MineBuffButton(pf::Widget& button, pf::Node& tipParent, Kind kind)
    : _button(button), _tipParent(tipParent), _kind(std::move(kind)) {
    _button.setOnTouch(makeHandle([this](const pf::Touch& touch) { onTouch(static_cast<int>(touch.phase)); }));
}

// The glow is a child of the button's parent, not of the button, so it has to be taken down here.
MineBuffButton::~MineBuffButton() {
    showGlow(false);
}

void MineBuffButton::onTouch(int phase) {
    switch (static_cast<pf::TouchPhase>(phase)) {
        case pf::TouchPhase::Began:
            Common::StringTip::show(_button, {.content = mineText(_kind.tipLine), .parent = &_tipParent});
            return;
        case pf::TouchPhase::Ended:
            // The tip appears for a spent button too; only the request depends on a use being
            // left. A cancelled touch never requests.
            if (_usable && _kind.use) _kind.use();
            Common::StringTip::hide();
            return;
        case pf::TouchPhase::Cancelled: Common::StringTip::hide(); return;
        default: return;
    }
}

void MineBuffButton::update(int uses, int secondsLeft) {
    // The first push has no earlier count to compare with, so it floats nothing. Going from 1 to 2
    // does; show alone leaves the remembered count untouched.
    if (_lastUses && uses > *_lastUses) prompts().toast(mineText(MINE_LINE::GOT_A_USE, {mineText(_kind.nameLine)}));
    _lastUses = uses;
    show(uses, secondsLeft);
}

void MineBuffButton::show(int uses, int secondsLeft) {
    _secondsLeft = secondsLeft;
    _button.child<pf::Label>("time")->setText(std::to_string(uses));
    _usable = uses > 0;
    showGrey(!_usable);
    showGlow(secondsLeft > 0);
    // A running countdown takes the new seconds at its next call.
    if (!_countdown.isRunning()) {
        // The first step runs at once and already takes a second off: 10 shows as 9, and 1 clears
        // the label without starting a timer.
        countDown();
        if (_secondsLeft > 0) _countdown = every(1, [this] { countDown(); });
    }
}

void MineBuffButton::countDown() {
    // The server's count may be any number: one at or below zero ends at once, and is never stepped below it.
    if (_secondsLeft <= 1) {
        _secondsLeft = 0;
        _countdown.invalidate();
        showGlow(false);
        _button.child<pf::Label>("leftTime")->setText("");
        return;
    }
    --_secondsLeft;
    _button.child<pf::Label>("leftTime")->setText(TimeText::formatMMSS(_secondsLeft));
}

void MineBuffButton::showGrey(bool grey) {
    // Nothing happens when the wanted state already stands, so repeated pushes never stack a
    // second copy.
    if (grey == (_grey != nullptr)) return;
    if (!grey) {
        _grey->removeFromParent();
        _grey = nullptr;
        return;
    }
    const auto copy = pf::make<pf::Image>(_kind.picture);
    copy->setGrey(true);
    copy->setPosition({_button.width() / 2, _button.height() / 2});
    _button.addChild(copy);
    _grey = copy;
}

void MineBuffButton::showGlow(bool glow) {
    if (glow == (_glow != nullptr)) return;
    if (!glow) {
        if (const auto node = _glow->ui()) node->removeFromParent();
        _glow = nullptr;
        return;
    }
    // Without a parent there is nowhere to put the glow; it stays null, and a later show tries
    // again.
    if (!_button.parent()) return;
    _glow = Plugin::Effect::addTo(*_button.parent(), GLOW_EFFECT, {_button.x(), _button.y() + GLOW_RISE}, GLOW_DEPTH);
    _glow->play(Plugin::Armature::LOOP_FOREVER);  // for as long as the buff runs
}

}  // namespace gm::Activity
