// Builds and owns the units of one story scene.
#pragma once

#include <map>

#include "story/units/unit_base.h"

namespace gm::WorldStoryPlugin {

class UnitList {
public:
    using SceneUnitPtr = WorldStoryUnit::SceneUnitPtr;
    using UnitsById = std::map<int, SceneUnitPtr>;
    using UnitsByKey = std::map<std::string, FightUnit::ActorPtr, std::less<>>;

    /// The story layer and its player must be there.
    UnitList(const WorldStoryVo::SceneConf& conf, WorldStoryVo::SceneVo& scene);

    void finalize();

    /// Null, or a second unit of an id, is skipped with a warning.
    void addUnit(const SceneUnitPtr& unit, std::string_view key);
    void removeUnit(WorldStoryUnit::WorldStoryUnitBase& unit);
    void createTeamUnits();

    const WorldStoryUnit::PlayerUnitPtr& playerUnit() const { return _playerUnit; }
    /// Every unit but the player.
    const UnitsById& npcUnitList() const { return _npcUnits; }
    /// "player", "npc_1" and so on: the names that scripts use.
    const UnitsByKey& allUnitList() const { return _allUnits; }

    int lastFightNpcCount() const;
    /// Both are null when there is none left.
    SceneUnitPtr nextNpc() const;
    SceneUnitPtr doorNpc() const;

private:
    SceneUnitPtr firstUnfinished(std::string_view utype) const;

    WorldStoryVo::SceneVo& _scene;
    WorldStoryUnit::PlayerUnitPtr _playerUnit;
    UnitsById _npcUnits;
    UnitsByKey _allUnits;
    bool _hasFinal = false;
};

}  // namespace gm::WorldStoryPlugin
