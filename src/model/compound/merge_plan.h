// Chooses the bag pieces that raise an inlaid gem or totem element: the lowest levels first, merged upward.
#pragma once

#include <cstdint>
#include <vector>

namespace gm::Compound {

struct LevelStock {
    int templateId = 0;
    std::int64_t held = 0;
    std::int64_t need = 0;  ///< how many of this level would do by themselves
};

struct MergeStep {
    int level = 0;
    int templateId = 0;
    std::int64_t available = 0;  ///< held, and made by the level below
    int taken = 0;               ///< from the bag; may be 0
};

/// `levels` begins with level 1, and `ratio` pieces make one of the next level. The steps rise by level and take no
/// piece that is not used. Empty when the stock does not suffice.
std::vector<MergeStep> planMerge(const std::vector<LevelStock>& levels, int ratio);

}  // namespace gm::Compound
