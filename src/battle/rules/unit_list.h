// The units of a battle, in three arrangements at once: a grid a side, the order of creation, the acting order.
#pragma once

#include "battle/rules/fwd.h"
#include "framework/binding/property.h"
#include "protocol/id64.h"

namespace gm::FightPlugin {

class UnitList {
public:
    explicit UnitList(Battlefield& field) : _field(field) {}

    /// Null, after a report, for an entry that names what the tables lack, or whose slot is taken; null, after a
    /// console line, for an entry of a kind that no unit has.
    UnitPtr createUnit(p13::BattleUnit detail, bool disableInterlude = false);
    /// Takes the place of whoever stands on its slot, and stays hidden until its visual shows it.
    UnitPtr createSummonUnit(const p13::BattleUnit& detail);
    /// Replaces the side of the first entry by these units.
    void flushSide(const std::vector<p13::BattleUnit>& details);
    void removeUnit(const UnitPtr& unit);
    void sort();
    /// Finalizes the units. They stay in the lists, for the result screens.
    void finalize();

    const Units& all() const { return _all; }
    const Units& order() const { return _order; }
    /// The unit that acted last in this round, or null.
    UnitPtr lastFighter() const;
    const UnitGrid& getSideUnitList(int side) const;

    /// The own player on the left side, else another player there. Null until the first `sort` or
    /// `findPlayerUnitOnce`.
    fw::Property<UnitPtr> playerUnit;
    /// Looks for the player unit while none is known, and answers it.
    UnitPtr findPlayerUnitOnce();

    // Each gives null when there is no such unit.
    UnitPtr getUnitById(int id) const;
    UnitPtr getUnitByProtoId(Id64 protoId) const;
    UnitPtr getUnitByPos(int side, int row, int col) const;
    UnitPtr getUnitByTemplateId(int side, int templateId) const;

private:
    UnitGrid& gridOf(int side);
    void drop(UnitPtr unit);

    void findPlayerUnit();

    Battlefield& _field;
    UnitGrid _left;
    UnitGrid _right;
    Units _all;
    Units _order;
};

/// The entry is of a player, a hero or a monster: the kinds that make a unit.
bool isUnitKind(const p13::BattleUnit& detail);

/// Row by row, and in each row from the front.
Units unitsOf(const UnitGrid& grid);
/// Null for an empty slot.
UnitPtr unitAt(const UnitGrid& grid, int row, int col);

}  // namespace gm::FightPlugin
