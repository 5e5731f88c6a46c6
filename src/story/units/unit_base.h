// The base of the units that stand in a story scene beside the player: fight NPCs, the door and the party.
#pragma once

#include "battle/timeline/actor.h"
#include "framework/scope.h"
#include "model/core/battle_kinds.h"
#include "story/scene_config.h"

namespace gm {
class WorldStoryManager;
}

namespace gm::Role {
class RolePlayer;
}

namespace gm::WorldStoryUnit {

class WorldStoryUnitPlayer;
using PlayerUnitPtr = std::shared_ptr<WorldStoryUnitPlayer>;

class WorldStoryUnitBase : public FightUnit::Actor, public fw::Scope {
public:
    using Vo = WorldStoryVo::WorldStoryUnitBaseVo;

    /// A fight NPC or a door; null for any other type.
    static std::shared_ptr<WorldStoryUnitBase> createUnit(const Vo& conf, const PlayerUnitPtr& playerUnit);

    WorldStoryUnitBase(Vo conf, PlayerUnitPtr playerUnit);

    const Vo& vo() const { return _vo; }
    Role::RoleBase* role() const override { return _role.get(); }
    const std::shared_ptr<Role::RoleStoryNpc>& storyRole() const { return _role; }
    /// Both are the way that the model faces.
    int side() const override;
    int reverseSide() const override { return side(); }

    /// `hasFinal`, to bind to.
    fw::Property<bool> finished;
    bool hasFinal() const override { return finished(); }
    void finalize() override;

    /// Brings the player, or the party, to this unit and does what it is there for.
    virtual void autoDeal() {}
    /// Asks the server for this unit's fight.
    void callFight() override;
    /// The fight that was asked for will not come.
    virtual void onFightRefused() {}

protected:
    /// Every half second.
    virtual void flush() {}
    virtual void onFightEnd(BattleState /*state*/) {}
    /// The scene's automatic flag has changed.
    virtual void onAuto(bool /*isAuto*/) {}

    Role::RolePlayer& player() const;

    WorldStoryManager& _manager;

private:
    Vo _vo;
    PlayerUnitPtr _playerUnit;
    std::shared_ptr<Role::RoleStoryNpc> _role;
};

using SceneUnitPtr = std::shared_ptr<WorldStoryUnitBase>;

}  // namespace gm::WorldStoryUnit
