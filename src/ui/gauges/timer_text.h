// A large white number that counts seconds down and calls back at the end.
#pragma once

#include "framework/timer/timer.h"
#include "platform/widgets/label.h"

namespace gm::Util {

/// It starts as it is made, and hides itself at the end.
class UITimerTxt : public pf::Label {
public:
    /// With `isCallNow` the first second is counted at once.
    explicit UITimerTxt(int cd, std::function<void()> callBack = {}, bool isCallNow = false)
        : _cd(cd), _callBack(std::move(callBack)), _isCallNow(isCallNow) {}

    /// Starts again from the full time.
    void resume();
    void stop();
    void finalize();

protected:
    void initialize() override;

private:
    void countSecond();

    int _cd;
    std::function<void()> _callBack;
    bool _isCallNow;
    int _firings = 0;
    fw::Timer _timer;
};

}  // namespace gm::Util
