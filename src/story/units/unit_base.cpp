/*
 * Gives the scene's units their shared life: construction starts the periodic flush and the
 * bindings to battle state and automatic walking, which reach the overrides of each kind. finalize
 * ends them, and callFight sends the request that a foe's own callFight leads up to.
 */
#include "story/units/unit_base.h"

#include "framework/game/game_plugin.h"
#include "model/core/global_events.h"
#include "model/hero_road/hero_road_command.h"
#include "story/units/door_unit.h"
#include "story/units/npc_unit.h"
#include "story/units/player_unit.h"
#include "story/world_story_manager.h"
#include "ui/models/armature.h"

namespace gm::WorldStoryUnit {

using namespace WorldStory::Config;

constexpr double FLUSH_INTERVAL = 0.5;

SceneUnitPtr WorldStoryUnitBase::createUnit(const Vo& conf, const PlayerUnitPtr& playerUnit) {
    if (conf.utype == UNIT_TYPE_FIGHT_NPC) return std::make_shared<WorldStoryUnitNpc>(conf, playerUnit);
    if (conf.utype == UNIT_TYPE_DOOR) return std::make_shared<WorldStoryUnitDoor>(conf, playerUnit);
    return nullptr;
}

// _role is built from _vo.look, so _vo must stay declared before _role in the class.
WorldStoryUnitBase::WorldStoryUnitBase(Vo conf, PlayerUnitPtr playerUnit)
    : _manager(WorldStoryManager::getInstance()),
      _vo(std::move(conf)),
      _playerUnit(std::move(playerUnit)),
      _role(std::make_shared<Role::RoleStoryNpc>(_vo.look)) {
    every(FLUSH_INTERVAL, &WorldStoryUnitBase::flush);
    bind(worldStatus().inBattle, &WorldStoryUnitBase::onFightEnd, fw::CallNow::No);
    // Not at once: inside the base's constructor the kind's own step is not there yet, and an automatic walk that
    // is already on is found by the next flush.
    bind(_manager.vo()->isAuto, &WorldStoryUnitBase::onAuto, fw::CallNow::No);
}

int WorldStoryUnitBase::side() const {
    return _role->plugArmature->faceDict();
}

Role::RolePlayer& WorldStoryUnitBase::player() const {
    return _playerUnit->player();
}

void WorldStoryUnitBase::finalize() {
    if (hasFinal()) return;
    // Set first, so that code run by the steps below already sees the unit as finished and a
    // nested finalize returns at once.
    finished = true;
    endScope();
    _role->finalize();
}

void WorldStoryUnitBase::callFight() {
    if (hasFinal()) return;
    WorldStoryVo::SceneVo& scene = *_manager.vo();
    scene.curFightUnitVo = _vo;
    // A campaign request names the scene and the foe's index; the other kind sends only
    // heroRoadId.
    if (scene.isCampaign()) {
        sendGlobalEvent(GLOBAL_EVENT.DUNGEONS_REQUEST_CHALLENGE, {scene.id, _vo.index});
    } else {
        fw::globalCommand<HeroRoadCommand>().send43000(scene.heroRoadId);
    }
}

}  // namespace gm::WorldStoryUnit
