/*
 * Rewrites a cost list into the notation that Cell::parse reads, then takes its pairs: "{{301001,
 * 1}}" becomes "[[301001,1]]".
 */
#include "tables/cost_list.h"

#include <algorithm>

#include "framework/error.h"

namespace tables {

std::vector<ItemCount> parseCostList(std::string_view text) {
    std::string written(text);
    std::erase(written, ' ');
    std::ranges::replace(written, '{', '[');
    std::ranges::replace(written, '}', ']');
    const Cell list = Cell::parse(written);
    if (!list.isList()) throw fw::Error("parseCostList: not a list: " + std::string(text));

    std::vector<ItemCount> costs;
    // A pair that is too short gives an absent cell, whose integer() throws.
    for (const Cell& pair : list.items()) costs.push_back({pair.at(1).integer(), pair.at(2).integer()});
    return costs;
}

}  // namespace tables
