// Advances the running timers once a frame, and keeps the frame's reading of the wall clock.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/runtime.h"

namespace fw {

struct TimerState;

class TimerManager : public Singleton<TimerManager> {
public:
    TimerManager();

    void update(double dt);

    /// Adds time spent away (or a correction of the clock) to every running timer.
    void appendElapsedTime(double seconds);

    /// Whole seconds since the epoch, as read at the start of the last timer pass.
    std::int64_t curTime() const { return _curTime; }

    /// The sum of all frame times; two calls in one frame see the same value.
    double runTime() const { return _runTime; }

    int runningCount() const;

private:
    friend class Timer;

    std::vector<std::weak_ptr<TimerState>> _timers;
    std::int64_t _curTime = 0;
    double _runTime = 0;
};

}  // namespace fw
