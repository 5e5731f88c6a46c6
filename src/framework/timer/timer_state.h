// What a timer, its scope and the timer manager share. Private to the framework.
#pragma once

#include <memory>

#include "framework/timer/timer.h"

namespace fw {

struct TimerState {
    std::shared_ptr<Timer::Callback> callback;  ///< Null once the timer's scope has ended.
    double interval = 0;
    double elapsed = 0;
    int total = Timer::FOREVER;
    int left = Timer::FOREVER;
    bool running = false;
    bool listed = false;  ///< Has an entry in the manager, which drops stopped timers after its pass.

    void update(double dt);
    void call();
};

}  // namespace fw
