// The world boss's texts, by their line in its text file, and what its panels show alike.
#pragma once

#include <string>

namespace pf {
class Label;
}  // namespace pf

namespace gm::Activity {

/// Lines of the world boss's text file.
namespace BOSS_LINE {
constexpr int RULES = 1;
constexpr int RULES_TITLE = 2;
constexpr int ON_BOSS_MAP = 3;
constexpr int INSPIRES_USED = 4;
constexpr int TAP_TO_INSPIRE = 5;
constexpr int NO_INSPIRES_LEFT = 6;
constexpr int NOT_ENDED = 7;
constexpr int TOTAL_DAMAGE = 8;
constexpr int ALL_CHALLENGERS = 9;
constexpr int NOBODY_FOUGHT = 10;
constexpr int NOT_KILLED = 11;
constexpr int CHEST_MAY_HOLD = 12;
constexpr int GOLD = 13;
constexpr int CRYSTALS = 14;
constexpr int CURRENCY_SHORT = 15;
constexpr int TREASURE_WON = 19;
constexpr int BOSS_KILLED = 20;
constexpr int CRYSTALS_SHORT = 21;
constexpr int REVIVING = 22;
constexpr int TRY_HARDER = 23;
constexpr int REVIVE_FAILED = 24;
constexpr int REVIVED = 25;
constexpr int NOBODY_YET = 26;
constexpr int INSPIRE_QUESTION = 31;
constexpr int NOT_IN_TOWN = 32;
}  // namespace BOSS_LINE

std::string bossText(int line);
/// "+15%".
std::string bonusText(int percent);
/// Shows the bonus in red, swells it and settles it in orange, as a new bonus arrives.
void pulseBonus(pf::Label& label, int percent);

}  // namespace gm::Activity
