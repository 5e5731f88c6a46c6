/*
 * Turns seconds into the texts that players see. Some functions take a duration and others a
 * timestamp, which goes through `Util::toLocalTime` first; the names do not tell them apart, so
 * check the parameter. Durations are cut down to whole units, except in `passTime`, which rounds
 * its hours.
 */
#include "model/core/time_text.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/core/util.h"
#include "platform/base/log.h"

namespace gm::TimeText {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
// Months are a flat 30 days, so the twelve months in `leftTimeToString` make 360 days.
constexpr std::int64_t MONTH = 30 * DAY;

/// A countdown that has run out shows zeros.
std::int64_t notNegative(std::int64_t seconds) {
    return seconds < 0 ? 0 : seconds;
}

}  // namespace

LastSeen passTime(std::int64_t leaveTime) {
    constexpr int DARK_BROWN = 1;
    constexpr int GREY = 18;
    // A leave time of zero or less means that the player is online.
    if (leaveTime <= 0) return {LastSeen::Type::ONLINE, "在线", DARK_BROWN};
    // A leave time ahead of a device clock set a little fast reads as just now, not as hours to come.
    const std::int64_t elapsed = notNegative(Util::getDeviceTime() - leaveTime);
    const double hours = static_cast<double>(elapsed) / HOUR;
    // Under half an hour the hours round to none: "0小时前" would read as a fault, so the minutes are told.
    if (fw::round(hours) == 0) return {LastSeen::Type::RECENTLY, timeToString(elapsed), GREY};
    // The limit applies to the unrounded hours, so 72.4 hours already counts as over three days.
    // For 6000 seconds, 1.67 hours rounds to "2小时前".
    if (hours <= 72) return {LastSeen::Type::RECENTLY, fw::numberToText(fw::round(hours)) + "小时前", GREY};
    return {LastSeen::Type::LONG_AGO, "超过3天", GREY};
}

std::string formatMMSS(std::int64_t seconds) {
    seconds = notNegative(seconds);
    // Whole hours are dropped: 3725 seconds gives "02:05".
    return fmt::format("{:02}:{:02}", seconds % HOUR / MINUTE, seconds % MINUTE);
}

std::string formatDDMM(std::int64_t seconds) {
    seconds = notNegative(seconds);
    // The hour part is left out below one hour: 3725 seconds gives "1小时2分钟", and 125 gives "2分钟".
    const std::string hours = seconds >= HOUR ? fmt::format("{}小时", seconds / HOUR) : "";
    return fmt::format("{}{}分钟", hours, seconds % HOUR / MINUTE);
}

std::string formatTimeToDDMMSS(std::int64_t seconds) {
    // Hours run on past 24: 90061 seconds gives "25:01:01".
    return fmt::format("{:02}:{}", notNegative(seconds) / HOUR, formatMMSS(seconds));
}

std::string timeToString(std::int64_t elapsed) {
    // Takes in exactly one minute and negative times too.
    if (elapsed <= MINUTE) return "1分钟内";
    if (elapsed < HOUR) return fmt::format("{}分钟前", elapsed / MINUTE);
    if (elapsed < DAY) return fmt::format("{}小时前", elapsed / HOUR);
    if (elapsed < MONTH) return fmt::format("{}天前", elapsed / DAY);
    return "很久以前";
}

std::optional<std::string> leftTimeToString(std::int64_t remaining) {
    // A time that has run out also reads as one minute left.
    if (remaining <= MINUTE) return "剩1分钟";
    if (remaining < HOUR) return fmt::format("剩{}分钟", remaining / MINUTE);
    if (remaining < DAY) return fmt::format("剩{}小时", remaining / HOUR);
    if (remaining < MONTH) return fmt::format("剩{}天", remaining / DAY);
    if (remaining < 12 * MONTH) return fmt::format("剩{}月", remaining / MONTH);
    // From 360 days on there is no text, so callers must handle the empty result.
    pf::log("TimeText", "time error");
    return std::nullopt;
}

std::string formatCurTimeToDDMMSS(std::int64_t timestamp) {
    return fmt::format("{}:{:02}", formatTimeToDDMM(timestamp), Util::toLocalTime(timestamp).second);
}

std::string formatCurTimeToMMSS() {
    // Gives the hour and minute of the device clock.
    return formatTimeToDDMM(Util::getDeviceTime());
}

std::string formatTimeToDDMM(std::int64_t timestamp) {
    const pf::LocalTime local = Util::toLocalTime(timestamp);
    return fmt::format("{:02}:{:02}", local.hour, local.minute);
}

int getServerTimeHour(std::int64_t timestamp) {
    return Util::toLocalTime(timestamp).hour;
}

std::string formatTimeToData(std::int64_t timestamp, FORMAT_TYPE type) {
    const pf::LocalTime local = Util::toLocalTime(timestamp);
    const std::string time = formatTimeToDDMM(timestamp);
    if (type == FORMAT_TYPE::CHN) return fmt::format("{}年{:02}月{:02} {}", local.year, local.month, local.day, time);
    return fmt::format("{}-{:02}-{:02} {}", local.year, local.month, local.day, time);
}

std::string formatTimeToDataII(std::int64_t timestamp) {
    const pf::LocalTime local = Util::toLocalTime(timestamp);
    return fmt::format("{}年{:02}月{:02}日", local.year, local.month, local.day);
}

std::string timeToString2(std::int64_t timestamp) {
    const std::int64_t elapsed = Util::getServerTime() - timestamp;
    // Measured by the server's clock in spans of 24 hours, not calendar days: at 10:00, a stamp 20
    // hours old still shows as "14:00". A stamp ahead of the clock shows its time as well, and one
    // 2.5 days old gives "2天前".
    if (elapsed < DAY) return formatTimeToDDMM(timestamp);
    return elapsed < 7 * DAY ? fmt::format("{}天前", elapsed / DAY) : "很久以前";
}

}  // namespace gm::TimeText
