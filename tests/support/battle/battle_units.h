// Unit records and set-ups for battles in tests. `more` is protobuf text that is merged over the defaults.
#pragma once

#include <string>
#include <vector>

#include "protocol/p13.pb.h"

namespace test {

using BattleUnits = std::vector<p13::BattleUnit>;

/// Rows of the combat table.
namespace COMBAT {
inline constexpr int ARENA = 2;
inline constexpr int PVP = 4;
inline constexpr int APPLE = 5;
inline constexpr int NORMAL = 7;
inline constexpr int TWO_MOVE = 10;
inline constexpr int CRUSADE = 99;
inline constexpr int TEAM = 1001;
}  // namespace COMBAT

inline constexpr int PLAYER_ATTACK = 10000101;
inline constexpr int MONSTER_ATTACK = 30000101;

// Each has 1000 hp, 100 of both attacks, no defence, speed 100, level 1, no fury of 40, and a plain attack.

/// The signed-in player of `PlayerTest`: unit 1, camp 1, row 2, column 1.
p13::BattleUnit ownPlayer(const std::string& more = {});
/// Of camp 1.
p13::BattleUnit hero(int id, int row, int col, const std::string& more = {}, int templateId = 601001);
/// Of camp 2.
p13::BattleUnit monster(int id, int row, int col, const std::string& more = {});
p13::BattleUnit bossMonster(int id, int row, int col, const std::string& more = {});

/// One wave of `COMBAT::NORMAL`.
p13::sc_13001 battleSetUp(const BattleUnits& units, const std::string& more = {});

/// Nine heroes of the tables with all their skills, the player among them, against nine more.
p13::sc_13001 nineAgainstNine(int firstHero = 0);

/// The first wave of a combat of the tables, its monsters with their skills on their slots, against `own`.
p13::sc_13001 combatsFirstWave(int combatId, const BattleUnits& own);

class TestRuntime;

/// Enters `nineAgainstNine(firstHero)` and runs until the units have walked in, the player on automatic play.
void enterNineAgainstNine(TestRuntime& game, int firstHero);
/// Neither side has won yet.
bool battleGoesOn();

}  // namespace test
