// Turns seconds into the texts that players read. Clock times and dates are in the device's time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gm::TimeText {

enum class FORMAT_TYPE { CHN = 1, ENG = 2 };

/// When another player was last seen.
struct LastSeen {
    enum class Type { ONLINE = 1, RECENTLY = 2, LONG_AGO = 3 };

    Type type;
    std::string text;
    int color;  ///< an entry of the font colour table
};

/// `leaveTime` is 0 or less while the player is online.
LastSeen passTime(std::int64_t leaveTime);

// Durations.
std::string formatMMSS(std::int64_t seconds);          ///< "02:05"; whole hours are dropped
std::string formatDDMM(std::int64_t seconds);          ///< "1小时2分钟"
std::string formatTimeToDDMMSS(std::int64_t seconds);  ///< "25:02:05"
std::string timeToString(std::int64_t elapsed);        ///< "3小时前"
/// "剩3天"; nothing from 360 days on.
std::optional<std::string> leftTimeToString(std::int64_t remaining);

// Time stamps.
std::string formatCurTimeToDDMMSS(std::int64_t timestamp);  ///< "09:05:30"
std::string formatCurTimeToMMSS();                          ///< "09:05", now
std::string formatTimeToDDMM(std::int64_t timestamp);       ///< "09:05"
int getServerTimeHour(std::int64_t timestamp);
/// "2015-03-07 09:05", or "2015年03月07 09:05".
std::string formatTimeToData(std::int64_t timestamp, FORMAT_TYPE type = FORMAT_TYPE::ENG);
std::string formatTimeToDataII(std::int64_t timestamp);  ///< "2015年03月07日"
/// The clock time within a day of the server time, "3天前" within a week.
std::string timeToString2(std::int64_t timestamp);

}  // namespace gm::TimeText
