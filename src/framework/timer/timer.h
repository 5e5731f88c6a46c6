// A frame-driven timer. Most code starts one through its scope: `after(0.5, ...)`, `every(1, ...)`.
#pragma once

#include <functional>
#include <memory>

#include "framework/binding/invoke.h"

namespace fw {

struct TimerState;

/// What a timer's callback may take.
struct Tick {
    double elapsed;  ///< Seconds gathered since the previous firing.
    int times;       ///< Firings so far, this one included; 0 for an endless timer.
    int left;        ///< Firings still to come; -1 for an endless timer.
    TimerState* timer;

    void stop() const;
};

/// Fires at most once a frame and drops the time beyond its interval. Assigning to a timer stops the one it held.
/// One made directly ends with this object; one made by a scope runs on until the scope ends, kept or not.
class Timer {
public:
    using Callback = std::function<void(const Tick&)>;
    static constexpr int FOREVER = -1;

    /// No timer: every operation does nothing.
    Timer() = default;

    /// A stopped timer that calls `callback(tick)` or `callback()`; an interval of 0 means every frame.
    template <class F>
    Timer(F callback, double interval, int loop = FOREVER) {
        create([callback = std::move(callback)](const Tick& tick) mutable { detail::callHandler(callback, tick); },
               interval, loop);
    }

    Timer(Timer&& other) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;

    /// Starts the timer, or lets it go on where it was stopped.
    void fire();
    void invalidate();
    void remove() { invalidate(); }
    bool isRunning() const;

    /// One firing at once, counted like any other, whether or not the timer runs.
    void setCallNow();

    void setInterval(double interval);
    double getInterval() const;
    void appendElapsedTime(double seconds);

    /// Firings so far; 0 for an endless timer.
    int times() const;

private:
    friend class Scope;

    void create(Callback callback, double interval, int loop);

    std::shared_ptr<TimerState> _state;
};

}  // namespace fw
