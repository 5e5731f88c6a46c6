/*
 * Answers the battle screens' questions by asking the story manager afresh on each call; nothing
 * is kept here.
 */
#include "screens/battle/stage_story.h"

#include "story/unit_list.h"
#include "story/world_story_manager.h"

namespace gm::Fight::StageStory {
namespace {

WorldStoryManager& story() {
    return WorldStoryManager::getInstance();
}

// The order matters: the stage is tested for null before its scene type is read, so without one
// the answer is false.
bool isIn(WorldStory::Config::SceneType sceneType) {
    return worldStatus().inStory() && story().vo() && story().vo()->sceneType == sceneType;
}

}  // namespace

int curDupId() {
    return story().curDupId();
}

bool isCampaign() {
    return isIn(WorldStory::Config::SCENE_TYPE_HUNTER);
}

bool isInDarkAbyss() {
    return isIn(WorldStory::Config::SCENE_TYPE_HERO_ROAD);
}

std::optional<int> fightsLeft() {
    if (!story().vo()) return std::nullopt;
    return story().vo()->lastWave;
}

bool startNextFight() {
    // Either the unit list or the next npc may be null, and both cases return false without
    // starting anything.
    const auto* units = story().plugUnitList();
    const auto npc = units ? units->nextNpc() : nullptr;
    if (npc) npc->autoDeal();
    return npc != nullptr;
}

void cancelPathFinding() {
    if (worldStatus().inStory()) story().cancleFindPath();
}

}  // namespace gm::Fight::StageStory
