/*
 * Writes a server time as clock text and builds the already-prayed line from it.
 */
#include "screens/activity/pray_texts.h"

#include <fmt/format.h>

#include "model/core/util.h"

namespace gm::Activity {

std::string clockText(std::int64_t timestamp) {
    const pf::LocalTime local = Util::toLocalTime(timestamp);
    return fmt::format("{}:{:02}", local.hour, local.minute);
}

std::string nextOpeningText(std::int64_t nextStart, std::int64_t now) {
    // Compares local days of the month, so from 23:50 an opening at 0:10 is already another day.
    const bool anotherDay = Util::toLocalTime(nextStart).day != Util::toLocalTime(now).day;
    return (anotherDay ? "已祈祷 明日" : "已祈祷 下次") + clockText(nextStart) + "开启";
}

}  // namespace gm::Activity
