/*
 * Each change waits in a queue of deltas. A step adds the front delta to the current value and
 * animates the bar; when the animation ends, the bar's callback reports fullness and starts the
 * next step. `_updateFlag` marks a step under way, so a push meanwhile only joins the queue.
 */
#include "ui/motion/queue_pool.h"

#include <algorithm>
#include <numeric>

#include "framework/util/math.h"
#include "ui/gauges/progress_bar.h"
#include "ui/ui_factory.h"

namespace gm::Fight {

QueuePool::QueuePool(Bar progressBar, bool negativeEnable, std::function<void(bool)> fullCallBack)
    : _progressBar(std::move(progressBar)), _negativeEnable(negativeEnable), _fullCallBack(std::move(fullCallBack)) {}

void QueuePool::initValue(double currentValue, double maxValue) {
    _currentValue = currentValue;
    _maxValue = maxValue;
    _progressBar->setPercent(getCurrentViewPercent());
}

void QueuePool::pushUpdateValue(double value) {
    // The difference is taken from where the queue will end: at 100 with -10 and -20 queued, a
    // push of 60 queues -10.
    pushDeltaValue(value - std::accumulate(_dValueQueue.begin(), _dValueQueue.end(), _currentValue));
}

void QueuePool::pushDeltaValue(double delta) {
    _dValueQueue.push_back(delta);
    if (!_updateFlag) playNextStep();
}

void QueuePool::playNextStep() {
    _updateFlag = true;
    _currentValue += _dValueQueue.front();
    _dValueQueue.pop_front();
    _progressBar->setPercent(getCurrentViewPercent(), true, _scope.makeHandle([this] { onStepPlayed(); }));
}

void QueuePool::onStepPlayed() {
    // The flag is still set here, so a delta pushed by this callback is queued and then picked up
    // by the check below.
    if (_fullCallBack) _fullCallBack(viewValue() >= _maxValue);
    _updateFlag = false;
    if (!_dValueQueue.empty()) playNextStep();
}

double QueuePool::viewValue() const {
    // Only the view is clamped: a stored -3 shows as 0, and a later +4 shows 1.
    return _negativeEnable ? _currentValue : std::max(_currentValue, 0.0);
}

double QueuePool::getCurrentViewPercent() {
    return _maxValue == 0 ? 1 : viewValue() / _maxValue;
}

void QueuePool::setVisible(bool visible) {
    _progressBar->setVisible(visible);
}

void QueuePool::dispose() {
    _scope.endScope();
    _dValueQueue.clear();
}

SkillFuryPool::SkillFuryPool(pf::Node& container)
    : QueuePool(std::make_shared<Common::ProgressBar>(container.child("img_fury"))),
      _label(UiFactory::createUiText("100/100", 20, FONT_COLOR::WHITE)) {
    _label->setPosition(container.child("img_fury")->position());
    container.addChild(_label, 10);
}

// Rewrites the label as a side effect, so the text changes when a step begins, ahead of the bar.
double SkillFuryPool::getCurrentViewPercent() {
    _label->setText(fw::numberToText(viewValue()) + "/" + fw::numberToText(maxValue()));
    return QueuePool::getCurrentViewPercent();
}

}  // namespace gm::Fight
