// The explicit list of the chapters' script files: a static library would drop one that registered itself.
#include "story/world_story_effect.h"

namespace gm::Script {

// The first half of the campaign.
void addPrologue(WorldStoryEffect& stages);
void addWolfShadows(WorldStoryEffect& stages);
void addPrincessAndBeast(WorldStoryEffect& stages);
void addLostCivilization(WorldStoryEffect& stages);
void addSeaKingdom(WorldStoryEffect& stages);
void addWarOfTheTribes(WorldStoryEffect& stages);

static void addFirstHalf(WorldStoryEffect& stages) {
    addPrologue(stages);
    addWolfShadows(stages);
    addPrincessAndBeast(stages);
    addLostCivilization(stages);
    addSeaKingdom(stages);
    addWarOfTheTribes(stages);
}

// The second half.
void addMistyForest(WorldStoryEffect& stages);
void addShadowTwins(WorldStoryEffect& stages);
void addSacredTree(WorldStoryEffect& stages);
void addBetrayalNight(WorldStoryEffect& stages);

static void addSecondHalf(WorldStoryEffect& stages) {
    addMistyForest(stages);
    addShadowTwins(stages);
    addSacredTree(stages);
    addBetrayalNight(stages);
}

void addAllStages(WorldStoryEffect& stages) {
    addFirstHalf(stages);
    addSecondHalf(stages);
}

}  // namespace gm::Script
