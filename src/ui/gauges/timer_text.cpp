/*
 * Counts down on a one-second timer: resume() restarts the count, countSecond() takes one off per
 * firing, and stop() ends it without calling back.
 */
#include "ui/gauges/timer_text.h"

#include "framework/scope.h"
#include "ui/ui_style.h"

namespace gm::Util {

void UITimerTxt::initialize() {
    // Outlined, since the white number stands over whatever the battle field shows.
    setStyle({.fontSize = 100, .color = colorWithId(FONT_COLOR::WHITE), .outlineWidth = 3});
    resume();
}

void UITimerTxt::resume() {
    _firings = 0;
    setText(std::to_string(_cd));
    setVisible(true);
    _timer = fw::Timer(fw::makeHandle(this, &UITimerTxt::countSecond), 1);
    _timer.fire();
    if (_isCallNow) countSecond();
}

void UITimerTxt::countSecond() {
    if (++_firings >= _cd) {
        // Stopped before the call, so that a callback may call resume() and keep its new timer. A
        // _cd of 3 reads 3, 2, 1, then hides on the third firing.
        stop();
        if (_callBack) _callBack();
        return;
    }
    setVisible(true);
    setText(std::to_string(_cd - _firings));
}

void UITimerTxt::stop() {
    _timer.remove();
    setVisible(false);
}

void UITimerTxt::finalize() {
    stop();
    removeFromParent();
}

}  // namespace gm::Util
