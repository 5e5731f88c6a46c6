/*
 * Keeps script builders in a map under a name joined from stage, story type and an optional fight
 * position. Registration and lookup both go through nameOf, so they agree on the name.
 */
#include "story/world_story_effect.h"

#include "story/world_story_config.h"

namespace gm {

using namespace WorldStory::Config;

WorldStoryEffect::WorldStoryEffect() {
    // The lists must work through this reference, since the singleton is still being constructed.
    Script::addAllStages(*this);
}

std::string WorldStoryEffect::nameOf(int stageId, std::string_view storyType, std::optional<int> npcId) {
    return "Story" + std::to_string(stageId) + std::string(storyType) + (npcId ? std::to_string(*npcId) : "");
}

void WorldStoryEffect::enterWorld(int stageId, Build build) {
    add({stageId, std::string(ENTER_WORLD), std::nullopt, std::move(build)});
}

void WorldStoryEffect::beforeFight(int stageId, int npcId, Build build) {
    add({stageId, std::string(BEFORE_FIGHT), npcId, std::move(build)});
}

void WorldStoryEffect::afterFight(int stageId, int npcId, Build build) {
    add({stageId, std::string(AFTER_FIGHT), npcId, std::move(build)});
}

void WorldStoryEffect::exitWorld(int stageId, Build build) {
    add({stageId, std::string(EXIT_WORLD), std::nullopt, std::move(build)});
}

const WorldStoryEffect::Build* WorldStoryEffect::find(int stageId, std::string_view storyType,
                                                      std::optional<int> npcId) const {
    const auto found = _scenes.find(nameOf(stageId, storyType, npcId));
    // The pointer leads into the map: registering the same name again changes the builder behind
    // it.
    return found == _scenes.end() ? nullptr : &found->second.build;
}

void WorldStoryEffect::add(Scene scene) {
    // The name is made before the move, which leaves the scene's text unspecified.
    const std::string name = nameOf(scene.stageId, scene.storyType, scene.npcId);
    _scenes.insert_or_assign(name, std::move(scene));
}

}  // namespace gm
