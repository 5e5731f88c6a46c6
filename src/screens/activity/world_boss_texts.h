// The world boss's texts, by their line in its text file, and what its panels show alike.
#pragma once

#include <string>

#include "model/activity/activity_lines.h"

namespace pf {
class Label;
}  // namespace pf

namespace gm::Activity {

std::string bossText(int line);
/// "+15%".
std::string bonusText(int percent);
/// Shows the bonus in red, swells it and settles it in orange, as a new bonus arrives.
void pulseBonus(pf::Label& label, int percent);

}  // namespace gm::Activity
