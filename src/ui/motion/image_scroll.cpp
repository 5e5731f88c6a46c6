/*
 * Scrolls the column by two numbers, the whole steps taken and the progress of the present one,
 * from which `placeIcons` sets each icon. `start` runs `turn` in every frame and a timer that
 * raises the speed; `stop` puts a slowing timer in its place. At the lowest speed `turn` halts
 * when the chosen icon reaches the winning slot.
 */
#include "ui/motion/image_scroll.h"

#include <utility>

#include <algorithm>

#include "platform/actions/actions.h"
#include "platform/widgets/image.h"

namespace gm::Util {
namespace {

constexpr int DEFAULT_ICONS = 6;
constexpr int WINNING_SLOT = 3;
constexpr double ICON_SPACE = 18;
constexpr double DELAY_TIME = 0.3;  // one step at speed 1
constexpr double MOVE_SPEED = 1.2;
constexpr double UP_TIME_SPACE = 0.2;
constexpr double UP_TIME_D_VALUE = 2.5;
constexpr double MAX_SPEED = 5;
constexpr double TIME_SPACE = 0.6;
constexpr double TIME_D_VALUE = 2;
constexpr double MIN_SPEED = 0.8;

}  // namespace

UIImageScroll::UIImageScroll(std::vector<std::string> files, pf::Size iconSize)
    : _files(std::move(files)), _pitch(iconSize.height + ICON_SPACE) {}

void UIImageScroll::initialize() {
    if (_files.empty()) {
        for (int i = 1; i <= DEFAULT_ICONS; ++i) _files.push_back("icon_" + std::to_string(i) + ".png");
    }
    for (const std::string& file : _files) _icons.push_back(add<pf::Image>(file));
    placeIcons();
}

void UIImageScroll::start() {
    _speedVal = MOVE_SPEED;
    _stopFlag = false;
    _motion.stop();
    _motion = runAction(pf::everyFrame([this](double dt) { turn(dt); }));
    _timer = fw::Timer([this] { speedUpIcon(); }, UP_TIME_SPACE);
    _timer.fire();
}

void UIImageScroll::stop(int endIdx, std::function<void()> endCb) {
    _endIdx = endIdx;
    _endCb = std::move(endCb);
    // Replaces the timer that speeds up, so the two never work against each other.
    _timer = fw::Timer([this] { calmDownIcon(); }, TIME_SPACE);
    _timer.fire();
}

void UIImageScroll::setIconSpeed(double speed) {
    if (_motion.isRunning()) _speedVal = speed;
}

void UIImageScroll::speedUpIcon() {
    // From 1.2 the speed goes to 3.7 and then to 5, since 6.2 is capped. `min` returns the cap
    // itself, so the comparison below is exact.
    _speedVal = std::min(_speedVal + UP_TIME_D_VALUE, MAX_SPEED);
    if (_speedVal == MAX_SPEED) _timer.remove();
}

void UIImageScroll::calmDownIcon() {
    // From 5 it falls to 3, 1 and then 0.8; only then may the column halt.
    _speedVal = std::max(_speedVal - TIME_D_VALUE, MIN_SPEED);
    _stopFlag = _speedVal == MIN_SPEED;
    if (_stopFlag) _timer.remove();
}

/// 0 for an index that names no icon.
int UIImageScroll::slotOf(int idx) const {
    if (idx < 1 || idx > iconCount()) return 0;
    // With six icons and two steps taken, icon 5 is in slot (4 - 2 + 6) % 6 + 1 = 3. Adding the
    // count keeps the remainder from being negative.
    return (idx - 1 - _steps + iconCount()) % iconCount() + 1;
}

void UIImageScroll::turn(double dt) {
    bool halted = false;
    // A long frame can cover more than one step: 0.1 seconds at speed 5 is about 1.67. They are
    // taken singly, so the chosen icon cannot slip past the winning slot.
    for (_progress += dt * _speedVal / DELAY_TIME; _progress >= 1 && !halted;) {
        _steps = (_steps + 1) % iconCount();
        halted = _stopFlag && slotOf(_endIdx) == WINNING_SLOT;
        _progress = halted ? 0 : _progress - 1;
    }
    placeIcons();
    if (!halted) return;
    // The frame action keeps running; zero speed is what holds the column still.
    _speedVal = 0;
    // Taken out before the call, so it runs once and may itself start the next round.
    if (const auto endCb = std::exchange(_endCb, {})) endCb();
}

// The icon in the bottom slot rests for a step before it jumps to the top.
void UIImageScroll::placeIcons() {
    for (int idx = 1; idx <= iconCount(); ++idx) {
        _icons[idx - 1]->setY(std::max(slotOf(idx) - 1 - _progress, 0.0) * _pitch);
    }
}

void UIImageScroll::finalize() {
    _timer.remove();
    _motion.stop();
    removeFromParent();
}

}  // namespace gm::Util
