/*
 * Calendar conversions shift the time by the clock's own `utcOffset` and then use the UTC
 * functions, so a stepped clock does not depend on the machine's zone.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <ctime>

namespace pf {

LocalTime Clock::toLocal(int64_t time) const {
    const std::time_t shifted = time + utcOffset(time);
    std::tm parts{};
    if (!gmtime_r(&shifted, &parts)) return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday, parts.tm_yday + 1};
}

int64_t Clock::fromLocal(const LocalTime& local) const {
    std::tm parts{.tm_sec = local.second,
                  .tm_min = local.minute,
                  .tm_hour = local.hour,
                  .tm_mday = local.day,
                  .tm_mon = local.month - 1,
                  .tm_year = local.year - 1900};
    const int64_t asUtc = timegm(&parts);
    // The offset belongs to a UTC moment, which is what is sought. The inner call guesses it from
    // the local time, and the outer one looks it up again at the corrected moment.
    return asUtc - utcOffset(asUtc - utcOffset(asUtc));
}

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffset(int64_t time) const {
    const std::time_t moment = time;
    std::tm parts{};
    return localtime_r(&moment, &parts) ? static_cast<int>(parts.tm_gmtoff) : 0;
}

}  // namespace pf
