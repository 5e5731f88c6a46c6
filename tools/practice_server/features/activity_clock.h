// The hourly timetable that the timed activities share, and the switch that keeps them all closed.
#pragma once

#include "practice_server/core/world.h"

namespace practice {

/// Set by `keepActivitiesClosed`.
struct ActivityCalendar {
    bool closed = false;
};

inline int hourStart(const World& world) {
    const int sinceMidnight = world.now() - world.todayAt(0);
    return world.todayAt(0) + sinceMidnight / 3600 * 3600;
}

inline int minuteOfHour(const World& world) {
    return (world.now() - hourStart(world)) / 60;
}

}  // namespace practice
