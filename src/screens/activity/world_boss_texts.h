// The world boss's texts, by their line in its text file.
#pragma once

#include <string>

namespace gm::Activity {

std::string bossText(int line);
/// "+15%".
std::string bonusText(int percent);

}  // namespace gm::Activity
