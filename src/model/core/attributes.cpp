/*
 * Looks up and records a unit's slot by race, where race 0 means the default formation and race 1
 * is element 0 of the array.
 */
#include "model/core/attributes.h"

#include <algorithm>

namespace gm {

int FormationSlots::positionIn(int race) const {
    if (race == 0) return position;
    return race >= 1 && race <= RACE_COUNT ? racePosition[race - 1] : 0;
}

void FormationSlots::takePlace(std::span<const FormationPlace> formation, Id64 id, int race) {
    // Keeps race - 1 within the array below.
    if (race < 0 || race > RACE_COUNT) return;
    const auto entry = std::ranges::find(formation, id, &FormationPlace::id);
    (race == 0 ? position : racePosition[race - 1]) = entry == formation.end() ? 0 : entry->place;
}

}  // namespace gm
