// The hero board's activities, and its texts.
#pragma once

#include <string>

namespace gm {

/// The rows of `t_armory_table`.
namespace ARMORY::ACTIVITY_ID {
inline constexpr int GIVE_HERO = 1;
inline constexpr int HERO_ALLIANCE = 2;
inline constexpr int HERO_CALL = 3;
}  // namespace ARMORY::ACTIVITY_ID

namespace Armory::ArmoryConfig {

/// The hero's name follows.
inline constexpr char HERO_CLAIMED[] = "你成功领取英雄";

/// Empty for 0. The server-opening event shows its result codes by this too.
std::string errorTxt(int code);

}  // namespace Armory::ArmoryConfig
}  // namespace gm
