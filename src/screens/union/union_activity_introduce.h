// The introduction of the guild boss: its conditions, rewards and today's opening, and the entry while it runs.
#pragma once

#include <cstdint>
#include <string>

namespace gm::Union {

/// "02月03日09时05分", in the device's local time.
std::string activityOpenTimeText(std::int64_t openTime);
/// Whether the player may enter the guild boss now.
bool mayEnterUnionBoss();
/// Shows the box.
void showUnionActivityIntroduce();

}  // namespace gm::Union
