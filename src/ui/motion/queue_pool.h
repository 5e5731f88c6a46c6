// Drives a progress bar that plays every change as a step of its own, so that a burst of hits shows as several drops.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "framework/scope.h"

namespace pf {
class Label;
class Node;
}  // namespace pf
namespace gm::Common {
class ProgressBar;
}

namespace gm::Fight {

class QueuePool {
public:
    using Bar = std::shared_ptr<Common::ProgressBar>;

    /// `fullCallBack` hears after every step whether the bar is full.
    explicit QueuePool(Bar progressBar, bool negativeEnable = false, std::function<void(bool full)> fullCallBack = {});
    virtual ~QueuePool() = default;

    /// Draws at once. Steps that are queued go on from the new value.
    void initValue(double currentValue, double maxValue);
    /// Queues the change to a new absolute value.
    void pushUpdateValue(double value);
    void pushDeltaValue(double delta);

    /// The true value, after the steps begun so far.
    double currentValue() const { return _currentValue; }
    /// 1 when the maximum is 0.
    virtual double getCurrentViewPercent();

    void setVisible(bool visible);
    /// Stops playing steps. The skin goes with its parent.
    void dispose();

protected:
    double viewValue() const;
    double maxValue() const { return _maxValue; }

private:
    void playNextStep();
    void onStepPlayed();

    Bar _progressBar;
    bool _negativeEnable;
    std::function<void(bool)> _fullCallBack;
    std::deque<double> _dValueQueue;
    bool _updateFlag = false;
    double _currentValue = 0;
    double _maxValue = 0;
    fw::Scope _scope;
};

/// A fury bar on the container's image "img_fury", with its value written over it.
class SkillFuryPool : public QueuePool {
public:
    explicit SkillFuryPool(pf::Node& container);

    double getCurrentViewPercent() override;

private:
    std::shared_ptr<pf::Label> _label;
};

}  // namespace gm::Fight
