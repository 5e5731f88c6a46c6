/*
 * Works backwards from a summed-up reward to the cards that could have paid it, by a depth-first
 * search over positions in the display list. Positions stand for cards, so two equal entries stay
 * distinct. A reward with more items than stars skips the search, and a search that finds nothing
 * falls back to the display's own order.
 */
#include "screens/battle/results/card_division.h"

#include <algorithm>

#include "framework/util/lists.h"

namespace gm {
namespace {

using Dungeons::Items;
using Positions = std::vector<size_t>;

bool addsUp(const Positions& selection, const Items& display, const Items& items) {
    return std::all_of(items.begin(), items.end(), [&](const Dungeons::Item& item) {
        std::int64_t left = item.count;
        for (const size_t position : selection) left -= display[position].tid == item.tid ? display[position].count : 0;
        return left == 0;
    });
}

/// Extends the selection to `wanted` positions that add up. Each is tried from the one after the last, wrapping round.
bool complete(Positions& selection, size_t wanted, const Items& display, const Items& items) {
    if (selection.size() == wanted) return addsUp(selection, display, items);
    const size_t first = selection.empty() ? 0 : selection.back() + 1;
    for (size_t offset = 0; offset < display.size(); ++offset) {
        // With five entries and position 3 picked last, the order is 4, 0, 1, 2; position 3 itself
        // is skipped as taken.
        const size_t position = (first + offset) % display.size();
        if (fw::contains(selection, position)) continue;
        selection.push_back(position);
        if (complete(selection, wanted, display, items)) return true;
        selection.pop_back();
    }
    return false;
}

}  // namespace

CardDivision divideItems(const Items& items, int stars, const Items& display) {
    if (std::ssize(items) > stars || display.empty()) return {items, items};

    Positions selection;
    if (!complete(selection, static_cast<size_t>(stars), display, items)) {
        // The bounds count from one and include both ends: with three stars, entries 1 to 3 are
        // won and 4 to 5 are shown.
        return {fw::slice(display, 1, stars), fw::slice(display, stars + 1, CARD_COUNT)};
    }
    CardDivision division;
    for (const size_t position : selection) division.won.push_back(display[position]);
    for (size_t position = 0; position < std::min<size_t>(CARD_COUNT, display.size()); ++position) {
        if (!fw::contains(selection, position)) division.shown.push_back(display[position]);
    }
    return division;
}

}  // namespace gm
