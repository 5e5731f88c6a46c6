/*
 * Draws a filling with an optional background and label, and keeps percent, value and text in
 * step. Values become a percent in showValue() and pass through setPercent(), which alone moves
 * the filling; its percent label is then replaced by value and maximum. A glide calls setPercent()
 * too, one step per timer firing. The setters use children made in initialize(), so that must run
 * first.
 */
#include "ui/gauges/ui_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "framework/error.h"
#include "framework/scope.h"
#include "framework/util/math.h"
#include "ui/ui_factory.h"

namespace gm::Util {
namespace {

constexpr pf::Rect DEFAULT_SLICE{18, 12, 1, 1};
constexpr pf::Size DEFAULT_SIZE{555, 27};
/// `tweenSpeed` counts sixtieths of a second, and a frame is two of them.
constexpr double SIXTIETHS_IN_A_FRAME = 2;
/// Sums of steps may fall a hair short of a round number.
constexpr double SLACK = 1e-9;

}  // namespace

void Scale9Conf::applyTo(pf::Image& image, pf::Rect defaultRect, pf::Size defaultSize) const {
    const pf::Vec2 border = rect.value_or(defaultRect).origin();
    image.setNineSlice(pf::Insets{border.x, border.y, border.x, border.y});
    image.setSize(size.value_or(defaultSize));
}

void UIProgressBar::initialize() {
    if (!_conf.bgr.empty()) _barBg = add<pf::Image>(_conf.bgr);
    _progressBar = add<pf::LoadingBar>(_conf.fro);
    _progressBar->setDirection(_conf.dir);
    if (_conf.fontStyle == 0) return;
    _textLabel = UiFactory::createUiText("", _conf.fontSize, _conf.fontStyle);
    // The text lies across both the filling and the groove.
    _textLabel->setOutline(*Common::UIStyle::outlineColor(1), 1.5);
    addChild(_textLabel);
}

void UIProgressBar::finalize() {
    _tweenTimer.remove();
    removeFromParent();
}

void UIProgressBar::setPercent(double percent) {
    if (percent == _percent || std::isnan(percent)) return;
    // Taken before the cap: with a maximum of 40, 150 percent gives a value of 60 while the bar
    // stops at 100.
    if (_maxValue) _curValue = percent * *_maxValue / 100;
    _percent = std::min(percent, 100.0);
    _progressBar->setPercent(_percent);
    setLabelValue(labelPrefix + fw::numberToText(fw::floorTo(_percent + SLACK, 2)) + "%" + labelPostfix);
}

void UIProgressBar::setCurValue(double value) {
    if (value != _curValue) showValue(value);
}

void UIProgressBar::setValue(double current, double maximum) {
    _maxValue = maximum;
    showValue(current);
}

void UIProgressBar::showValue(double value) {
    const double maximum = _maxValue.value_or(100);
    setPercent(maximum == 0 ? 0 : value / maximum * 100);
    // Written after setPercent(), which may return early or leave a rounded product in _curValue.
    // 30 of 40 fills 75 percent and reads "30/40".
    _curValue = value;
    setLabelValue(labelPrefix + fw::numberToText(value) + "/" + fw::numberToText(maximum));
}

void UIProgressBar::setTweenPercent(double target) {
    if (target == tweenPercent() || std::isnan(target)) return;
    _tweenPercent = target;
    aimTween();
    createTweenTimer();
}

void UIProgressBar::aimTween() {
    // From 0 to 50 at the default speed of 20 this gives 10 frames of 5 percent. The lower limit
    // of 1 makes a speed below 2, even 0, arrive in one frame.
    _tweenStep = std::abs(tweenPercent() - _percent) / std::max(1.0, tweenSpeed / SIXTIETHS_IN_A_FRAME);
}

void UIProgressBar::createTweenTimer() {
    if (_tweenTimer.isRunning()) return;
    _tweenTimer = fw::Timer(fw::makeHandle(this, &UIProgressBar::updateTweenValue), 0);
    _tweenTimer.fire();
}

void UIProgressBar::updateTweenValue() {
    // setPercent() stops at 100, so a higher target would never equal _percent and the timer would
    // not end.
    const double target = std::min(tweenPercent(), 100.0);
    if (!_tweenPercent || target == _percent) {
        _tweenTimer.remove();
        // The timer is removed first so that the callback can start another glide; the copy keeps
        // the function alive if it writes tweenCb.
        if (const auto callback = tweenCb) callback();
        tweenCb = {};
        return;
    }
    // The step is 0 if the bar stood at its target when aimed and was moved since; without a new
    // step it would never arrive.
    if (_tweenStep == 0) aimTween();
    const double distance = target - _percent;
    // The last step lands on the target itself, since the test above compares exactly.
    setPercent(std::abs(distance) <= _tweenStep + SLACK ? target : _percent + std::copysign(_tweenStep, distance));
}

const std::string& UIProgressBar::labelValue() const {
    if (!_textLabel) throw fw::Error("gm.Util.UIProgressBar:labelValue the bar has no label");
    return _textLabel->text();
}

void UIProgressBar::setLabelValue(std::string text) {
    if (_textLabel) _textLabel->setText(std::move(text));
}

void UIProgressBar::setLabelColor(pf::Color color) {
    if (_textLabel) _textLabel->setTextColor(color);
}

void UIProgressBar::setLabelVisible(bool visible) {
    if (_textLabel) _textLabel->setVisible(visible);
}

void UIProgressBar::setLabelPosition(double x, double y) {
    if (_textLabel) _textLabel->setPosition(x, y);
}

void UIProgressBar::setBarSize(pf::Size size) {
    // A height of 20 keeps 10 at each end and nothing at top and bottom, so the round ends aren't
    // stretched.
    const Scale9Conf roundEnds{.rect = pf::Rect(size.height / 2, 0, 1, 1), .size = size};
    setProgressBarScale9Conf(roundEnds);
    if (_barBg) setBgScale9Conf(roundEnds);
}

void UIProgressBar::setBgScale9Conf(const Scale9Conf& conf) {
    if (!_barBg) throw fw::Error("gm.Util.UIProgressBar:setBgScale9Conf the bar has no background");
    conf.applyTo(*_barBg, DEFAULT_SLICE, DEFAULT_SIZE);
}

void UIProgressBar::setProgressBarScale9Conf(const Scale9Conf& conf) {
    conf.applyTo(*_progressBar, DEFAULT_SLICE, DEFAULT_SIZE);
}

void UIProgressBar::setAnchorPoint(double x, double y) {
    _progressBar->setAnchor({x, y});
    if (_barBg) _barBg->setAnchor({x, y});
}

void UIProgressBar::setScale(double scaleX, double scaleY) {
    _progressBar->setScale(scaleX, scaleY);
    if (_barBg) _barBg->setScale(scaleX, scaleY);
}

}  // namespace gm::Util
