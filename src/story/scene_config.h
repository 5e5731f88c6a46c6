// What a story scene is built from, and the records that describe it while it runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/binding/property.h"
#include "scene/role/battle_roles.h"
#include "story/world_story_config.h"

namespace gm::WorldStoryVo {

struct WorldStoryUnitBaseVo {
    /// The unit's position in its scene's list, from 1.
    int id = 0;
    std::string utype{};
    int stype = 0;
    /// Of the unit's fight within the stage, from 1.
    int index = 0;
    /// Where a skipped scene leaves the player while this is the next fight.
    std::optional<pf::Vec2> deadPos{};
    /// The model, name, quality, place and effect.
    Role::StoryActor look{};
};

struct SceneConf {
    int mapId = 0;
    pf::Vec2 birthPos{};
    std::vector<WorldStoryUnitBaseVo> npcList{};

    /// Of a campaign stage or a dark-abyss combat; nothing when it has no story scene.
    static std::optional<SceneConf> find(int sceneId);
};

struct SceneVo {
    /// The stage, or the dark-abyss combat.
    int id = 0;
    /// As it was on entering. Scenes play only in a stage that was not.
    bool passed = false;
    WorldStory::Config::SceneType sceneType = WorldStory::Config::SCENE_TYPE_HUNTER;
    int heroRoadId = 0;
    /// The fights not yet won.
    int lastWave = 0;
    /// The player walks on to the next fight by himself.
    fw::Property<bool> isAuto;
    std::optional<WorldStoryUnitBaseVo> curFightUnitVo;

    bool isCampaign() const { return sceneType == WorldStory::Config::SCENE_TYPE_HUNTER; }
};

}  // namespace gm::WorldStoryVo
