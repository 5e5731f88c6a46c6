#include "framework/timer/timer_manager.h"

#include <algorithm>

#include "framework/timer/timer_state.h"
#include "framework/util/math.h"
#include "platform/base/clock.h"

namespace fw {

namespace {

// A timer started during the pass runs in the same pass. This ends the pass when they start each other for ever.
constexpr std::size_t MAX_STARTED_IN_PASS = 1000;

std::int64_t readClock() {
    // A stepped clock adds up frame times, and lands a hair short of the whole second.
    constexpr double SLACK = 1e-3;
    return toInt64(Runtime::current().clock().now() + SLACK);
}

bool isRunning(const std::weak_ptr<TimerState>& entry) {
    const auto timer = entry.lock();
    return timer && timer->running;
}

}  // namespace

TimerManager::TimerManager() : _curTime(readClock()) {}

void TimerManager::update(double dt) {
    _runTime += dt;
    _curTime = readClock();
    const std::size_t limit = _timers.size() + MAX_STARTED_IN_PASS;
    for (std::size_t index = 0; index < _timers.size() && index < limit; ++index) {
        if (const auto timer = _timers[index].lock()) timer->update(dt);
    }
    std::erase_if(_timers, [](const auto& entry) {
        const auto timer = entry.lock();
        if (timer) timer->listed = timer->running;
        return !timer || !timer->listed;
    });
}

void TimerManager::appendElapsedTime(double seconds) {
    for (const auto& entry : _timers) {
        if (isRunning(entry)) entry.lock()->elapsed += seconds;
    }
}

int TimerManager::runningCount() const {
    return static_cast<int>(std::count_if(_timers.begin(), _timers.end(), isRunning));
}

}  // namespace fw
