// Everything that the rules of a battle act on. `FightManager` is the one battlefield of the game.
#pragma once

#include "battle/rules/battle_story.h"
#include "battle/rules/fight_unit.h"
#include "battle/rules/scene_vo.h"
#include "battle/rules/star.h"
#include "battle/rules/unit_list.h"

namespace gm {

namespace FightPlugin {
class BattleLog;
}

class Battlefield {
public:
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    // The battle that runs, or else the last one.

    bool hasVo() const { return _vo != nullptr; }
    /// These three throw before the first battle.
    FightData::FightSceneVo& vo() const;
    FightPlugin::UnitList& plugUnitList() const;
    FightPlugin::Star& plugStar() const;
    /// The recorder of this wave, made at its first use.
    FightPlugin::BattleLog& plugLog();
    /// Null unless units are fighting.
    const std::shared_ptr<BattleStory>& plugStory() const { return _story; }

    /// Null before the first battle, and when no player stands on the left.
    UnitPtr playerUnit() const;
    /// The same unit if this client commands it, else null.
    std::shared_ptr<FightUnit::FightUnitPlayer> ownPlayerUnit() const;
    fw::Property<UnitPtr> bossUnit;
    /// Once for each death.
    fw::Signal<FightUnit::FightUnitBase*> unitDied;

    /// Lists and look-ups are empty before the first battle.
    const UnitGrid& getSideUnitList(int side) const;
    const Units& allUnits() const;
    const Units& actingOrder() const;
    UnitPtr getUnitById(int id) const;
    UnitPtr getUnitByProtoId(Id64 protoId) const;
    UnitPtr getUnitByPos(int side, int row, int col) const;
    /// A slot's point in the scene; (0, 0) outside the grid. The style defaults to the battle's, or else "4*4".
    pf::Vec2 getUnitPos(int row, int col, int side, std::optional<Fight::Config::Style> style = {}) const;

    // Where the wave stands.

    bool allEffectPlayEnd() const;
    /// Everyone who can act has acted. Finding so marks every unit as having been offered its turn.
    bool thisRoundFinished();
    /// Those who have not acted lose their turn.
    void closeRound();
    bool thisRoundMyWin() const;
    bool thisRoundMyLose() const;

    int nextSummonId() { return ++_unitIdIndex; }

protected:
    Battlefield();
    ~Battlefield();

    /// Takes the record, and makes an empty unit list and the star rating.
    void setUp(std::shared_ptr<FightData::FightSceneVo> record);
    void dropLog();

    std::shared_ptr<BattleStory> _story;

private:
    const FightPlugin::UnitList& units() const { return _units ? *_units : _noUnits; }
    bool isSideDead(int side) const;

    std::shared_ptr<FightData::FightSceneVo> _vo;
    std::shared_ptr<FightPlugin::UnitList> _units;
    FightPlugin::UnitList _noUnits{*this};
    std::shared_ptr<FightPlugin::Star> _star;
    std::unique_ptr<FightPlugin::BattleLog> _log;
    int _unitIdIndex = 0;
};

}  // namespace gm
