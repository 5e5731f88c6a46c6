/*
 * Counts the fighters on a line-up from the places held by the hero records.
 */
#include "model/star/star_map_data_proxy.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/util.h"

namespace gm::Star {

StarMapDataProxy::StarMapDataProxy() : DataProxy("Star.StarMapDataProxy") {}

int StarMapDataProxy::getInStarCount(int race) const {
    const auto isPlaced = [race](const HeroPtr& hero) { return hero->positionIn(race) > 0; };
    // With three heroes placed the result is 1 + 3 = 4.
    return 1 + static_cast<int>(std::ranges::count_if(Util::getCharacterVO().heroes(), isPlaced));
}

}  // namespace gm::Star
