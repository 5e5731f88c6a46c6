// What the stamina prayer's two views write of its times.
#pragma once

#include <cstdint>
#include <string>

namespace gm::Activity {

/// "8:05": a server time as the local clock shows it, the hour unpadded.
std::string clockText(std::int64_t timestamp);
/// "已祈祷 明日8:05开启" when the next opening falls on another day of the month than now, else "已祈祷 下次8:05开启".
std::string nextOpeningText(std::int64_t nextStart, std::int64_t now);

}  // namespace gm::Activity
