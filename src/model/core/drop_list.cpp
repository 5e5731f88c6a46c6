/*
 * Builds the reward preview of a drop id from its table row. The row must first fit the level and
 * career; then the certain drops open the list with fixed amounts, and the displayed extras are
 * merged into it as ranges.
 */
#include "model/core/drop_list.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "tables/t_drop_template_table.h"

namespace gm::Util {
namespace {

std::optional<bool> boundOf(int flag) {
    return flag == 0 || flag == 1 ? std::optional(flag == 1) : std::nullopt;
}

void merge(std::vector<DropItem>& items, const DropItem& extra) {
    // An unset binding is equal only to another unset one, so bound, unbound and unspecified
    // copies of an item stay separate entries.
    const auto same = std::ranges::find_if(
        items, [&](const DropItem& item) { return item.templateId == extra.templateId && item.bound == extra.bound; });
    if (same == items.end()) return items.push_back(extra);
    // Both ends add up: a certain 2 with an extra of 1 to 3 shows as 3 to 5.
    same->lower += extra.lower;
    same->upper += extra.upper;
    if (same->lower > same->upper) std::swap(same->lower, same->upper);
}

}  // namespace

std::optional<std::vector<DropItem>> getCombinedDropItemList(int dropId, std::optional<int> level,
                                                             std::optional<int> career) {
    const auto* row = tables::find(&tables::DropTemplate::id, dropId);
    const int forLevel = level.value_or(getCharacterLevel());
    // Both level limits are inclusive.
    if (!row || forLevel < row->min_lv || forLevel > row->max_lv) return std::nullopt;
    if (row->career != 0 && row->career != career.value_or(getCharacterVO().career)) return std::nullopt;

    std::vector<DropItem> items;
    for (const auto& drop : row->certain_drop)
        items.push_back({drop.template_id, drop.count, drop.count, boundOf(drop.bound)});
    for (const auto& extra : row->extra_client_display)
        merge(items, {extra.template_id, extra.least, extra.most, boundOf(extra.bound)});
    return items;
}

}  // namespace gm::Util
