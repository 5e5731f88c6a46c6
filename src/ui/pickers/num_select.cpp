/*
 * The count and the thumb drive each other. Buttons and setters change the count, and
 * `changeCount` then writes the label, places the thumb and reports. A drag goes the other way: it
 * places the thumb first and derives the count from the length of the fill. Both directions rely
 * on `_minSpace`, so `measureStep` must run after a new maximum and before the thumb is placed.
 */
#include "ui/pickers/num_select.h"

#include <algorithm>
#include <cmath>

#include "framework/scope.h"
#include "framework/timer/timer_manager.h"
#include "framework/util/math.h"
#include "model/core/prompts.h"
#include "platform/layout/layout.h"
#include "ui/ui_style.h"

namespace gm::Util {
namespace {

constexpr double FILL_HEIGHT = 31;
constexpr double HOLD_DELAY = 1;
constexpr double HOLD_INTERVAL = 0.01;
/// Keeps a whole multiple of the step from being taken for a hair more or less.
constexpr double SLACK = 1e-9;

}  // namespace

void UINumSelect::initialize() {
    const pf::WidgetPtr layout = pf::loadLayout("ui/new_ui_num_select.json");
    addChild(layout);
    setSize(layout->size());
    const pf::NodePtr view = layout->child("View");
    _title = view->child<pf::Label>("LabTitle");
    _bg = view->child<pf::Widget>("bg");
    _bg->setVisible(_bgType == 0);
    view->child("newBg")->setVisible(_bgType != 0);
    // The other background is a light card, on which the cream title would vanish.
    if (_bgType != 0) _title->setTextColor(colorWithId(FONT_COLOR::BROWN));

    const pf::NodePtr slider = view->child("ImgSliderBg");
    _fill = slider->child<pf::Widget>("ImgSlider");
    _thumb = slider->child<pf::Widget>("BtnSlider");
    _countBg = slider->child<pf::Widget>("ImgCount");
    _countLabel = _countBg->child<pf::Label>("LabCount");
    _minX = slider->child("MinPos")->x();
    _maxX = slider->child("MaxPos")->x();
    _trackLength = _maxX - _minX;

    const auto stepOnTouch = [&](std::string_view button, int direction) {
        view->child<pf::Widget>(button)->setOnTouch(
            fw::makeHandle(this, [this, direction](const pf::Touch& touch) { onButtonTouch(touch, direction); }));
    };
    stepOnTouch("BtnPlus", 1);
    stepOnTouch("BtnLose", -1);
    _thumb->setKeepsDrags(true);
    _thumb->setOnTouch(fw::makeHandle(this, &UINumSelect::onThumbTouch));
    measureStep();
    changeCount();
}

void UINumSelect::finalize() {
    _hasFinal = true;
    _timer.remove();
    removeFromParent();
}

// With a minimum of 1, a maximum of 0 forces the count to 0; a new maximum of 5 then lifts it back
// to 1. The lift has to be decided before the old maximum is overwritten.
void UINumSelect::setMaxCount(int maximum) {
    maximum = std::max(0, maximum);
    if (maximum == _maxCount) return;
    // The last maximum may have held the count below the minimum.
    if (_maxCount < _minNum) _curCount = std::max(_curCount, _minNum);
    _maxCount = maximum;
    _curCount = std::min(_curCount, maximum);
    measureStep();
    changeCount();
}

void UINumSelect::setSelectCount(int count) {
    if (count == _curCount) return;
    _curCount = count;
    changeCount();
}

void UINumSelect::setCallback(CountCallback funcValueChanged, std::function<void()> funcPercent100) {
    _onValueChange.set(std::move(funcValueChanged));
    _onPercent100.set(std::move(funcPercent100));
    measureStep();
    changeCount();
}

// Cuts the space per count down to two decimals and shortens the track to match: 300 points for 7
// counts give 42.85 and 299.95. Measuring again gives 42.85 once more, as the slack absorbs
// rounding. A space that would be cut to 0 stays exact, since the drag divides by it, and a
// maximum of 0 is measured as one step.
void UINumSelect::measureStep() {
    const int steps = std::max(1, _maxCount);
    const double exact = _trackLength / steps;
    const double cut = fw::floorTo(exact + SLACK, 2);
    _minSpace = cut > 0 ? cut : exact;
    _trackLength = _minSpace * steps;
}

void UINumSelect::changeCount() {
    if (_lock || _hasFinal) return;
    _countLabel->setText(std::to_string(_curCount));
    placeThumb(_curCount * _minSpace);
    _onValueChange(int{_curCount});
}

// A count written beyond the maximum leaves the thumb at the track's end rather than off it.
void UINumSelect::placeThumb(double length) {
    length = std::clamp(length, 0.0, _maxX - _minX);
    _fill->setSize({length, FILL_HEIGHT});
    _thumb->setX(_minX + length);
    _countBg->setX(_minX + length);
}

void UINumSelect::onButtonTouch(const pf::Touch& touch, int direction) {
    // Every phase ends a pending hold, before the lock is looked at, so a lock set during a hold
    // cannot leave it repeating after the next touch event.
    _timer.remove();
    if (_lock) return;
    if (touch.phase == pf::TouchPhase::Began) {
        _timer = fw::Timer(fw::makeHandle(this, [this, direction] { onHoldTick(direction); }), HOLD_DELAY);
        _timer.fire();
    } else if (touch.phase == pf::TouchPhase::Ended) {
        onButtonTap(direction);
    }
}

// The button's own callback hears the old count first. At the maximum, a `funcPercent100` callback
// takes the place of the toast. The refresh at the end reports the count even when it did not
// change.
void UINumSelect::onButtonTap(int direction) {
    (direction > 0 ? _funcPlusBtnCB : _funcLoseBtnCB)(int{_curCount});
    if (canStep(direction)) {
        _curCount += direction;
    } else if (direction > 0 && _onPercent100) {
        _onPercent100();
    } else if (direction > 0 && _curCount == _maxCount && !_tipStr.empty()) {
        prompts().toast(_tipStr);
    }
    changeCount();
}

void UINumSelect::onHoldTick(int direction) {
    // The first tick comes after the one-second delay; from here on the timer repeats at the short
    // interval until the count meets its bound.
    _timer.setInterval(HOLD_INTERVAL);
    if (canStep(direction)) {
        _curCount += direction;
    } else {
        _timer.remove();
    }
    changeCount();
}

void UINumSelect::onThumbTouch(const pf::Touch& touch) {
    if (_lock) return;
    const double touchX = toLocal(touch.position).x;
    if (touch.phase == pf::TouchPhase::Began) _xClickBegan = touchX;
    if (touch.phase != pf::TouchPhase::Moved) return;
    const double now = fw::TimerManager::getInstance().runTime();
    // Of several moves at the same run time only the first is used. The skipped ones leave
    // `_xClickBegan` alone, so the next move covers their distance as well.
    if (std::exchange(_preMoveTime, now) == now) return;

    placeThumb(_thumb->x() - _minX + touchX - std::exchange(_xClickBegan, touchX));
    // Rounds up: at 42.85 a count, a fill of 100 is 2.33 counts and gives 3. The maximum is
    // applied last, so it wins over a higher minimum.
    const int count = std::min(std::max(fw::toInt(std::ceil(_fill->width() / _minSpace - SLACK)), _minNum), _maxCount);
    if (count == _curCount) return;
    // Does not go through `changeCount`, which would snap the thumb to the count's exact place and
    // pull it from under the finger.
    _curCount = count;
    _countLabel->setText(std::to_string(count));
    _onValueChange(count);
}

}  // namespace gm::Util
