// Units that only lend a figure to a timeline: the temporary roles of scripts, and the units of previews.
#pragma once

#include "battle/rules/fight_config.h"
#include "battle/timeline/actor.h"

namespace pf {
class Node;
}

namespace gm::FightUnit {

/// An actor that is no more than its role.
class StandIn : public Actor {
public:
    Role::RoleBase* role() const override { return _role.get(); }
    bool hasFinal() const override;
    void finalize() override;
    int side() const override { return _side; }

protected:
    StandIn(std::shared_ptr<Role::RoleBase> role, int side) : _role(std::move(role)), _side(side) {}

private:
    std::shared_ptr<Role::RoleBase> _role;
    int _side;
};

class FightUnitTemp : public StandIn {
public:
    explicit FightUnitTemp(int side = Fight::Config::SIDE_LEFT, pf::Node* parent = nullptr);
};

/// Its birth point is where the role stands now.
class FightUnitDemo : public StandIn {
public:
    FightUnitDemo(std::shared_ptr<Role::RoleBase> role, int side,
                  Fight::Config::Style style = Fight::Config::STYLE_4_4);

    pf::Vec2 birthPos() const override { return _birthPos; }
    void resetOftScale() final;

private:
    Fight::Config::Style _style;
    pf::Vec2 _birthPos;
};

}  // namespace gm::FightUnit

namespace gm::WorldStoryUnit {

/// It has a facing in place of a side, so offsets from it are never mirrored.
class WorldStoryUnitTemp : public FightUnit::StandIn {
public:
    WorldStoryUnitTemp(int face, pf::Node* parent);
};

}  // namespace gm::WorldStoryUnit
