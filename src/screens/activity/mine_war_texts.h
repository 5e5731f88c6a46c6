// The silver-mine war's texts, by their line in its text file, its camps and the areas of its map.
#pragma once

#include <string>

#include "model/core/text_format.h"

namespace tables {
struct MineWarfareArea;
}

namespace pf {
struct Color;
}

namespace gm::Activity {

/// Lines of the mine war's text file.
namespace MINE_LINE {
constexpr int RULES = 1;
constexpr int INSPIRE = 2;
constexpr int STEALTH = 3;
constexpr int GOT_A_USE = 4;
constexpr int FOE_LEFT = 5;
constexpr int STEALTH_TIP = 8;
constexpr int INSPIRE_TIP = 9;
constexpr int SILVER_COLLECTED = 10;
constexpr int LEAVE_ASK = 12;
constexpr int ROBBED_BY = 13;
constexpr int FOE_REVIVING = 14;
constexpr int RANK_AWARDS = 15;
constexpr int GO_COLLECT = 16;
constexpr int PREPARING = 17;
constexpr int TROLLS = 18;
constexpr int ORCS = 19;
constexpr int ROBBED_FROM = 25;
constexpr int COLLECTED = 26;
constexpr int TIME_LEFT = 27;
}  // namespace MINE_LINE

std::string mineText(int line);
/// A text whose `%s` slots are filled in order.
std::string mineText(int line, const TextArgs& values);

/// The name and colour of a camp: 1 red, any other blue.
std::string campName(int camp);
pf::Color campColor(int camp);

/// The first area whose limits hold x, in table order; null where none does.
const tables::MineWarfareArea* mineAreaAt(double x);

}  // namespace gm::Activity
