// The fixture of battles: a scene, the battle manager, and ways to start a battle and let it run.
#pragma once

#include <list>

#include "battle/flow/fight_manager.h"
#include "battle/rules/unit_kinds.h"
#include "support/battle/battle_units.h"
#include "support/scene/scene_test.h"
#include "tables/t_buff_template_table.h"

namespace test {

/// Unless told otherwise every skill plays one short timeline, whose hits land after 0.2 of its 0.5 seconds, and buffs
/// have no visuals. No presenter is installed, so a battle hands the game back as soon as it ends.
class BattleTest : public SceneTest {
public:
    enum class Plays { Quick, Scripts };

    explicit BattleTest(Plays plays = Plays::Quick, const RuntimeOptions& options = {});
    ~BattleTest() override { stopRuntime(); }

    gm::FightManager& manager() { return gm::FightManager::getInstance(); }
    gm::FightData::FightSceneVo& battle() { return manager().vo(); }
    /// Throws when there is no such unit.
    gm::FightUnit::FightUnitBase& unit(int id);
    double hpOf(int id) { return unit(id).vo().curHp; }
    gm::FightVo::FightUnitPlayerVo& choices() { return manager().ownPlayerUnit()->vo(); }

    /// Pushes the set-up and runs to the end of the preload: the walk-in has just begun.
    void enter(const p13::sc_13001& setUp);
    void enter(const BattleUnits& units, const std::string& more = {}) { enter(battleSetUp(units, more)); }

    /// Steps frame by frame until it holds; throws when that takes longer than `seconds`.
    void runUntil(const std::function<bool()>& holds, double seconds = 60, double frame = 1.0 / 30);
    /// Until the player's unit is first offered its turn.
    void runToFirstTurn();
    /// Fights automatically until the wave's result goes out, and answers it.
    p13::cs_13002 fightWave(double frame = 1.0 / 30);

    /// A harmless two-round buff of that type that always fires, with its values as a table writes them.
    gm::BuffVoPtr buffVo(std::string_view type, std::string_view values = "[]");

private:
    std::list<tables::BuffTemplate> _buffRows;
};

}  // namespace test
