// Owns the story scene: the walk through a campaign stage, or through one combat of the dark abyss.
#pragma once

#include "framework/runtime.h"
#include "framework/scope.h"
#include "model/core/world_status.h"
#include "story/scene_config.h"

namespace gm {

namespace WorldStoryPlugin {
class Story;
class UnitList;
}  // namespace WorldStoryPlugin

namespace WorldStoryUnit {
class WorldStoryUnitBase;
}

/// Its first use fills the story's actions of `WorldStatus`, which also keeps the callbacks for a story's end.
class WorldStoryManager : public fw::Singleton<WorldStoryManager>, public fw::Scope {
public:
    WorldStoryManager();
    ~WorldStoryManager() override;

    WorldStory::Config::State state() const;
    /// The scene that runs, or else the last one; null before the first.
    WorldStoryVo::SceneVo* vo() const { return _vo.get(); }
    /// The campaign stage being played, or 0.
    int curDupId() const { return _curDupId; }
    /// Both are null outside a scene.
    WorldStoryPlugin::UnitList* plugUnitList() const { return _unitList.get(); }
    WorldStoryPlugin::Story* plugStory() const { return _story.get(); }

    /// Raised while a scene plays; the ground and the walk's overlay then take no touches.
    fw::Property<bool> screenLock;
    /// The player is free to walk: no scene, battle or reward holds him.
    bool isWalking() const;

    /// Does nothing during another scene. A stage without a scene is reported.
    void enterWorld(int stageId);
    /// Leaves the campaign stage unfinished.
    void exitWorld();
    void enterHeroRoad(int combatId, int dupId);
    /// `initiative` is true when the player or the leader chose to leave.
    void exitHeroRoad(bool initiative = false);
    /// Stops the automatic walk.
    void cancleFindPath();

    /// The NPC's fight is won and its scene has played.
    void onNpcBeaten(WorldStoryUnit::WorldStoryUnitBase& npc);
    void onFightRefused();
    /// The game is closing: drops the scene without a word to anyone.
    void shutDown();

private:
    void startStage(int stageId, const WorldStoryVo::SceneConf& conf);
    void buildScene(const WorldStoryVo::SceneConf& conf, std::shared_ptr<WorldStoryVo::SceneVo> scene);
    void playOpeningWhenSeen();
    void onStageCleared();
    void dropScene();
    void leave(bool initiative);

    WorldStatus& _status = worldStatus();
    std::shared_ptr<WorldStoryVo::SceneVo> _vo;
    std::shared_ptr<WorldStoryPlugin::UnitList> _unitList;
    std::shared_ptr<WorldStoryPlugin::Story> _story;
    /// Whatever waits on behalf of the scene, and ends with it.
    fw::Scope _sceneScope;
    int _curDupId = 0;
    bool _isOpening = false;
};

}  // namespace gm
