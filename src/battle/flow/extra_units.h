// Units that only lend a figure to a timeline. They have no record and never fight.
#pragma once

#include "battle/rules/fight_unit.h"

namespace pf {
class Node;
}

namespace gm::FightUnit {

/// An extra actor that a script makes and frees. Its role is a `Role::RoleTemp`.
class FightUnitTemp : public FightUnitBase {
public:
    explicit FightUnitTemp(int side = Fight::Config::SIDE_LEFT, pf::Node* parent = nullptr);

    int side() const override { return _side; }

private:
    int _side;
};

/// Wraps a role for a hero showcase or a preview.
class FightUnitDemo : public FightUnitBase {
public:
    explicit FightUnitDemo(std::shared_ptr<Role::RoleBase> role, int side = Fight::Config::SIDE_RIGHT,
                           std::optional<Fight::Config::Style> style = {});

    int side() const override { return _side; }
    pf::Vec2 birthPos() const override { return _birthPos; }
    void resetOftScale(std::optional<int> row = {}) override;

private:
    int _side;
    std::optional<Fight::Config::Style> _style;
    pf::Vec2 _birthPos;
};

}  // namespace gm::FightUnit
