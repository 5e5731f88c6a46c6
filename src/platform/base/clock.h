// The wall clock and the time zone, handed to the game so that tests can set and step them.
#pragma once

#include <cstdint>

namespace pf {

/// A moment as the local calendar shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;    ///< 0 is Sunday
    int dayOfYear = 1;  ///< 1 to 366
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970, UTC.
    virtual double now() const = 0;
    /// Seconds by which the local zone is ahead of UTC at that moment.
    virtual int utcOffset(int64_t time) const = 0;

    LocalTime toLocal(int64_t time) const;
    /// Ignores the weekday and the day of the year; fields beyond their range carry over.
    int64_t fromLocal(const LocalTime& local) const;
};

class SystemClock : public Clock {
public:
    double now() const override;
    int utcOffset(int64_t time) const override;
};

/// A clock that moves only when told to.
class SteppedClock : public Clock {
public:
    /// Wednesday 11 June 2025, noon in the default zone.
    static constexpr double DEFAULT_START = 1749614400;

    explicit SteppedClock(double start = DEFAULT_START, int utcOffset = 8 * 3600)
        : _now(start), _utcOffset(utcOffset) {}

    double now() const override { return _now; }
    int utcOffset(int64_t) const override { return _utcOffset; }
    void advance(double seconds) { _now += seconds; }
    void set(double time) { _now = time; }

private:
    double _now;
    int _utcOffset;
};

}  // namespace pf
