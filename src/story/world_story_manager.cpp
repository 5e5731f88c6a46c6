#include "story/world_story_manager.h"

#include "battle/flow/fight_manager.h"
#include "battle/timeline/stage.h"
#include "framework/command.h"
#include "framework/game/game_plugin.h"
#include "model/activity/activity_routes.h"
#include "model/core/loading_route.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/world_story/world_story_routes.h"
#include "protocol/p16.pb.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "story/playback.h"
#include "story/unit_list.h"
#include "story/units/player_unit.h"

namespace gm {
namespace {

using namespace WorldStory::Config;
using WorldStoryVo::SceneConf;
using WorldStoryVo::SceneVo;

class WorldStoryCommand : public fw::Command {
public:
    WorldStoryCommand() : Command("WorldStoryCommand") {}

    void initialize() override {
        addProtocolHandler([](const p16::sc_16003& answer) {
            if (!answer.result()) WorldStoryManager::getInstance().onFightRefused();
        });
    }
    void finalize() override { WorldStoryManager::getInstance().shutDown(); }
};

Dungeons::DungeonsDataProxy& dungeons() {
    return fw::getDataProxy<Dungeons::DungeonsDataProxy>();
}

SceneConf confOf(int sceneId) {
    auto conf = SceneConf::find(sceneId);
    if (!conf) throw fw::Error("gm.WorldStoryManager: no story scene for " + std::to_string(sceneId));
    return std::move(*conf);
}

/// A battle that shows goes on, and returns to that layer.
void showLayer(SceneStatus layer) {
    auto& scene = SceneManager::getInstance();
    if (scene.state() == SceneStatus::BATTLE && FightManager::getInstance().hasVo()) {
        FightManager::getInstance().vo().preSceneState = layer;
    } else {
        scene.setState(layer);
    }
}

}  // namespace

WorldStoryManager::WorldStoryManager() {
    fw::globalCommand<WorldStoryCommand>();
    _status.actions.enterWorld = makeHandle(&WorldStoryManager::enterWorld);
    _status.actions.enterHeroRoad = makeHandle(&WorldStoryManager::enterHeroRoad);
    _status.actions.exitHeroRoad = makeHandle(&WorldStoryManager::exitHeroRoad);
    ActionNode::stageLinks().hasStory = [](int stageId) { return SceneConf::find(stageId).has_value(); };
    bind(
        screenLock, [](bool locked) { SceneManager::getInstance().storyLock = locked; }, fw::CallNow::No);
}

WorldStoryManager::~WorldStoryManager() = default;

State WorldStoryManager::state() const {
    return _status.inStory() ? STATE_IN_STORY : STATE_OUT_STORY;
}

bool WorldStoryManager::isWalking() const {
    return _story && !_isOpening && !_story->lock() && _status.sceneStatus() == SceneStatus::STORY &&
           !_status.isBattleShown();
}

void WorldStoryManager::enterWorld(int stageId) {
    if (state() == STATE_OUT_STORY) startStage(stageId, confOf(stageId));
}

void WorldStoryManager::startStage(int stageId, const SceneConf& conf) {
    const auto scene = std::make_shared<SceneVo>();
    scene->id = stageId;
    scene->passed = dungeons().isLevelPassedWithUID(stageId);
    scene->isAuto = true;
    _curDupId = stageId;
    buildScene(conf, scene);
    // A new map closes the overlay with the other views, and it holds the only way out.
    _sceneScope.bind(_status.mapId, [] { WORLD_STORY_VIEW.open(); });
    playOpeningWhenSeen();
}

void WorldStoryManager::enterHeroRoad(int combatId, int dupId) {
    const SceneConf conf = confOf(combatId);
    if (state() == STATE_IN_STORY) leave(true);
    const auto scene = std::make_shared<SceneVo>();
    scene->id = combatId;
    scene->sceneType = SCENE_TYPE_HERO_ROAD;
    scene->heroRoadId = dupId;
    // Each combat's walk sets out by itself, so that continuous fighting goes on; after a loss only the leader's
    // word moves the party again.
    scene->isAuto = true;
    _status.heroRoadId = dupId;
    buildScene(conf, scene);
    _unitList->createTeamUnits();
    // The daily activities' screen stays over a change of map, and being full-screen it hid the walk and its map
    // under the overlay (the abyss is entered from it): the walk leaves it as the abyss's own screen closes.
    ACTIVITY_VIEW.close();
    HERO_ROAD_STORY_VIEW.open();
}

void WorldStoryManager::buildScene(const SceneConf& conf, std::shared_ptr<SceneVo> scene) {
    fw::Runtime::current().releaseLater(std::exchange(_vo, std::move(scene)));
    _status.inStory = true;
    showLayer(SceneStatus::STORY);
    SceneManager::getInstance().addStoryBackground(conf.mapId, conf.birthPos.x);
    _unitList = std::make_shared<WorldStoryPlugin::UnitList>(conf, *_vo);
    _story = std::make_shared<WorldStoryPlugin::Story>();
    SceneManager::getInstance().setIsFollowPlayer(true);
}

// The prologue is entered while the town's loading screen is still up.
void WorldStoryManager::playOpeningWhenSeen() {
    _isOpening = LOADING_VIEW.isOpen();
    if (_isOpening) {
        _sceneScope.after(0, [this] { playOpeningWhenSeen(); });
    } else {
        _story->playStory(ENTER_WORLD);
    }
}

void WorldStoryManager::cancleFindPath() {
    if (!_unitList) return;
    _vo->isAuto = false;
    if (screenLock()) return;
    Role::RolePlayer& player = _unitList->playerUnit()->player();
    player.stop();
    player.setShowMoveTip(false);
}

void WorldStoryManager::onFightRefused() {
    if (!_unitList) return;
    for (const auto& [id, unit] : _unitList->npcUnitList()) unit->onFightRefused();
}

void WorldStoryManager::onNpcBeaten(WorldStoryUnit::WorldStoryUnitBase& npc) {
    _unitList->removeUnit(npc);
    if (!_vo->isCampaign() || _unitList->nextNpc()) return;
    _story->playStory(EXIT_WORLD, [this](std::string_view) {
        screenLock = true;
        dungeons().showTurnrewardView(_sceneScope.makeHandle([this] {
            // The cards may be closing because every view is.
            _sceneScope.after(0, [this] { onStageCleared(); });
        }));
    });
}

// The popups that wait for the story's end go on waiting through the repeats of a trusteeship.
void WorldStoryManager::onStageCleared() {
    if (_status.trusteeship() <= 1) return exitWorld();
    _status.trusteeship = _status.trusteeship() - 1;
    dropScene();
    startStage(_curDupId, confOf(_curDupId));
}

void WorldStoryManager::exitWorld() {
    if (state() == STATE_IN_STORY && _vo->isCampaign()) leave(false);
}

void WorldStoryManager::exitHeroRoad(bool initiative) {
    if (state() == STATE_IN_STORY && !_vo->isCampaign()) leave(initiative);
}

void WorldStoryManager::shutDown() {
    _sceneScope.resetScope();
    if (_story) _story->finalize();
    if (_unitList) _unitList->finalize();
    fw::Runtime::current().releaseLater(std::exchange(_story, nullptr));
    fw::Runtime::current().releaseLater(std::exchange(_unitList, nullptr));
}

void WorldStoryManager::dropScene() {
    shutDown();
    screenLock = false;
    WORLD_STORY_VIEW.close();
}

void WorldStoryManager::leave(bool initiative) {
    dropScene();
    if (_vo->isCampaign()) _status.trusteeship = 0;
    _curDupId = 0;
    showLayer(SceneStatus::MAP);
    SceneManager::getInstance().clearStroyScene();
    SceneManager::getInstance().setIsFollowPlayer(true);
    _status.endStory(initiative);
}

}  // namespace gm
