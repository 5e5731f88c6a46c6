// The silver-mine war's texts, by their line in its text file, its camps and the areas of its map.
#pragma once

#include <string>

#include "model/activity/activity_lines.h"
#include "model/core/text_format.h"

namespace tables {
struct MineWarfareArea;
}

namespace pf {
struct Color;
}

namespace gm::Activity {

std::string mineText(int line);
/// A text whose `%s` slots are filled in order.
std::string mineText(int line, const TextArgs& values);

/// The name and colour of a camp: 1 red, any other blue.
std::string campName(int camp);
pf::Color campColor(int camp);

/// The first area whose limits hold x, in table order; null where none does.
const tables::MineWarfareArea* mineAreaAt(double x);

}  // namespace gm::Activity
