// The timetables that the timed activities share, and the switch that keeps them all closed.
#pragma once

#include "practice_server/core/world.h"

namespace practice {

/// Set by `keepActivitiesClosed`.
struct ActivityCalendar {
    bool closed = false;
};

/// The evening's activities keep the hours of their cards, counted in minutes from 18:00: the world boss from 19:00
/// to 19:25, the silver-mine war from 19:30 to 19:55.
inline constexpr int EVENING_HOUR = 18;

/// The start of the evening whose activities run now or ran last: today's from 18:00 on, yesterday's before.
inline int eveningStart(const World& world) {
    const int today = world.todayAt(EVENING_HOUR);
    return world.now() >= today ? today : today - World::SECONDS_A_DAY;
}

inline int minuteOfEvening(const World& world) {
    return (world.now() - eveningStart(world)) / 60;
}

/// The guild boss comes every hour.
inline int hourStart(const World& world) {
    const int sinceMidnight = world.now() - world.todayAt(0);
    return world.todayAt(0) + sinceMidnight / 3600 * 3600;
}

inline int minuteOfHour(const World& world) {
    return (world.now() - hourStart(world)) / 60;
}

}  // namespace practice
