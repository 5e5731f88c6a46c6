/*
 * Turns a scene's configuration into live units and keeps them in two maps: by id, for taking the
 * foes in order, and by text key, for lookup by name. The constructor fills both through addUnit,
 * createTeamUnits adds the party through the same call, and removeUnit and finalize have to clear
 * both together.
 */
#include "story/unit_list.h"

#include <algorithm>

#include "model/core/team_links.h"
#include "platform/base/log.h"
#include "scene/scene_manager.h"
#include "story/units/player_unit.h"
#include "story/units/team_unit.h"

namespace gm::WorldStoryPlugin {
namespace {

using namespace WorldStory::Config;
using namespace WorldStoryUnit;

Role::RoleManager& roles() {
    return SceneManager::getInstance().storyRoleManager;
}

std::string keyOf(std::string_view utype, int id) {
    return std::string(utype) + "_" + std::to_string(id);
}

}  // namespace

UnitList::UnitList(const WorldStoryVo::SceneConf& conf, WorldStoryVo::SceneVo& scene)
    : _scene(scene), _playerUnit(std::make_shared<WorldStoryUnitPlayer>(roles().player(), conf.birthPos)) {
    _allUnits.emplace("player", _playerUnit);
    int position = 0;
    // Ids follow the place in the list, whatever the entry held before: npc, door, npc become
    // npc_1, door_2 and npc_3. An entry that createUnit does not know still uses up its number.
    for (auto entry : conf.npcList) {
        entry.id = ++position;
        addUnit(WorldStoryUnitBase::createUnit(entry, _playerUnit), entry.utype);
    }
    _scene.lastWave = lastFightNpcCount();
}

void UnitList::finalize() {
    if (std::exchange(_hasFinal, true)) return;
    _npcUnits.clear();
    for (const auto& [key, unit] : std::exchange(_allUnits, {})) {
        unit->finalize();
        fw::Runtime::current().releaseLater(unit);
    }
}

void UnitList::addUnit(const SceneUnitPtr& unit, std::string_view key) {
    if (!unit || !_npcUnits.emplace(unit->vo().id, unit).second) {
        return pf::log("UnitList", "a unit of scene " + std::to_string(_scene.id) + " is unknown or there twice");
    }
    _allUnits.emplace(keyOf(key, unit->vo().id), unit);
    roles().addStoryNpc(unit->storyRole(), std::to_string(unit->vo().id));
}

void UnitList::removeUnit(WorldStoryUnitBase& unit) {
    // A beaten foe gets here from its own callback, so the extracted node keeps it alive while the
    // reference is still used below.
    const auto entry = _npcUnits.extract(unit.vo().id);
    if (!entry) return;
    fw::Runtime::current().releaseLater(entry.mapped());
    // Finds the entry because addUnit was given the unit's own utype as its key.
    _allUnits.erase(keyOf(unit.vo().utype, unit.vo().id));
    unit.finalize();
    _scene.lastWave = lastFightNpcCount();
}

void UnitList::createTeamUnits() {
    int place = 0;
    for (const Companion& member : teamLinks().companions()) {
        addUnit(std::make_shared<WorldStoryUnitTeam>(member, ++place, _playerUnit), UNIT_TYPE_TEAM);
    }
}

int UnitList::lastFightNpcCount() const {
    return static_cast<int>(std::ranges::count_if(
        _npcUnits, [](const auto& entry) { return entry.second->vo().utype == UNIT_TYPE_FIGHT_NPC; }));
}

SceneUnitPtr UnitList::nextNpc() const {
    return firstUnfinished(UNIT_TYPE_FIGHT_NPC);
}

SceneUnitPtr UnitList::doorNpc() const {
    return firstUnfinished(UNIT_TYPE_DOOR);
}

SceneUnitPtr UnitList::firstUnfinished(std::string_view utype) const {
    // The map is sorted by id, so the match that stands first in the configuration is returned
    // first.
    for (const auto& [id, unit] : _npcUnits) {
        if (unit->vo().utype == utype && !unit->hasFinal()) return unit;
    }
    return nullptr;
}

}  // namespace gm::WorldStoryPlugin
