/*
 * Gathers frame time in a shared `TimerState` and calls the callback when the interval is reached.
 * `Timer` is a handle to that state: `fire` sets it running and lists it with the manager,
 * `invalidate` only clears the flag, and `update` does the counting.
 */
#include "framework/timer/timer.h"

#include "framework/error.h"
#include "framework/live_counts.h"
#include "framework/timer/timer_manager.h"
#include "framework/timer/timer_state.h"

namespace fw {

namespace {

// Fifteen frames of 1/30 s add up to a hair under half a second.
constexpr double ROUNDING_SLACK = 1e-9;

int& liveTimers() {
    static int count = 0;
    return count;
}

}  // namespace

int liveTimerCount() {
    return liveTimers();
}

void TimerState::update(double dt) {
    if (running && left != 0) {
        elapsed += dt;
        if (elapsed + ROUNDING_SLACK >= interval) {
            guarded("timer", [this] { call(); });
            // Cleared after the call, so the callback sees the full time. With an interval of 0.5
            // and frames of 0.2 it fires at 0.6, and the extra 0.1 is dropped.
            elapsed = 0;
        }
    }
    if (left == 0) {
        // Spent for good: what the callback holds goes now, not when its scope next starts a timer or ends.
        running = false;
        callback.reset();
    }
}

void TimerState::call() {
    // This copy keeps the callback alive if it ends its own scope, which resets `callback` in
    // mid-call.
    const auto held = callback;
    if (!held) return;
    // Counted before the call: the first of 3 firings reports 2 left and 3 - 2 = 1 time. An
    // endless timer stays at -1.
    if (left > 0) --left;
    (*held)(Tick{elapsed, total - left, left, this});
}

void Tick::stop() const {
    timer->running = false;
}

void Timer::create(Callback callback, double interval, int loop) {
    _state = std::make_shared<TimerState>();
    ++liveTimers();
    // The live count falls when the callback is freed, so a spent timer that is still held no
    // longer counts.
    _state->callback.reset(new Callback(std::move(callback)), [](const Callback* spent) {
        --liveTimers();
        delete spent;
    });
    _state->interval = interval;
    _state->total = _state->left = loop < 0 ? FOREVER : loop;
}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        // The old state may be shared with a scope, where it would run on if merely let go.
        invalidate();
        _state = std::move(other._state);
    }
    return *this;
}

void Timer::fire() {
    if (!_state || !_state->callback) return;
    _state->running = true;
    // `listed` keeps a second `fire` from entering the state twice.
    if (!std::exchange(_state->listed, true)) TimerManager::getInstance()._timers.push_back(_state);
}

void Timer::invalidate() {
    if (_state) _state->running = false;
}

bool Timer::isRunning() const {
    return _state && _state->running && _state->left != 0;
}

void Timer::setCallNow() {
    if (const auto state = _state) state->call();
}

void Timer::setInterval(double interval) {
    if (_state) _state->interval = interval;
}

double Timer::getInterval() const {
    return _state ? _state->interval : 0;
}

void Timer::appendElapsedTime(double seconds) {
    if (_state) _state->elapsed += seconds;
}

int Timer::times() const {
    return _state ? _state->total - _state->left : 0;
}

}  // namespace fw
