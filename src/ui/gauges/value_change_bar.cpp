/*
 * Puts a number on a plate and an arrow to the right of a progress bar. setChangeValue() decides
 * text, colour and arrow, and changeShow() shows or hides the group; both work on children that
 * initialize() makes, so it must run first.
 */
#include "ui/gauges/value_change_bar.h"

#include "framework/util/math.h"
#include "ui/ui_factory.h"

namespace gm::Util {
namespace {

// From the bar's right end.
constexpr double PLATE_X = 50;
constexpr double ARROW_X = 120;

}  // namespace

void UIValueChangeBar::initialize() {
    _progressBar = add<UIProgressBar>(
        ProgressBarConf{.fro = _conf.fro, .bgr = _conf.bgr, .fontStyle = _conf.fontStyle, .fontSize = _conf.fontSize});
    // Half the length, as the bar is centred: 240 puts its end at 120, the plate at 170 and the
    // arrow at 240. Without barLen the conf must name a background, because barBg() is null
    // otherwise.
    const double end = (_conf.barLen ? *_conf.barLen : _progressBar->barBg()->width()) / 2;

    _changeBg = UiFactory::createImage(_conf.changeBg, {.x = end + PLATE_X});
    setChangeBgScale9Conf();
    addChild(_changeBg);
    _changeText = UiFactory::createUiText("");
    _changeText->setX(end + PLATE_X);
    addChild(_changeText, 1);
    _arrow = UiFactory::createImage(_conf.up, {.x = end + ARROW_X});
    addChild(_arrow);
}

// No change yet is a state of its own, not a change of -1: so a real -1 shows, in red with its arrow.
void UIValueChangeBar::setChangeValue(double change) {
    if (change == _changeValue) return;
    _changeValue = change;
    _arrow->setVisible(change != 0);
    _arrow->setPicture(change < 0 ? _conf.down : _conf.up);
    // A negative number brings its own sign: 5 reads "+5", -3 reads "-3", and 0 reads "+0".
    _changeText->setText((change < 0 ? "" : "+") + fw::numberToText(change));
    _changeText->setTextColor(colorWithId(change == 0  ? FONT_COLOR::WHITE
                                          : change > 0 ? FONT_COLOR::GREEN
                                                       : FONT_COLOR::RED));
}

void UIValueChangeBar::changeShow(bool show) {
    _changeBg->setVisible(show);
    _changeText->setVisible(show);
    // The arrow stays hidden for a change of 0 or one not yet written.
    _arrow->setVisible(show && _changeValue.value_or(0) != 0);
}

void UIValueChangeBar::setChangeBgScale9Conf(const Scale9Conf& conf) {
    conf.applyTo(*_changeBg, {12, 10, 1, 1}, {75, 33});
}

void UIValueChangeBar::finalize() {
    _progressBar->finalize();
    removeFromParent();
}

}  // namespace gm::Util
