/*
 * Translates between the cell numbers a team stores and places on the battle grid. `freestCell`
 * rebuilds the taken cells as bare units and lets `freestPlace` choose among the gaps;
 * `formationOf` puts the real fighters on the stored cells. Both go through `standOn`, so a cell
 * means the same place to each.
 */
#include "practice_server/rules/team_formation.h"

#include <algorithm>
#include <utility>

#include "practice_server/rules/heroes.h"
#include "practice_server/rules/team_roster.h"

namespace practice {
namespace {

constexpr int CELLS_A_ROW = 4;
constexpr int CELLS = CELLS_A_ROW * CELLS_A_ROW;

/// {line, column} of the server's grid.
std::pair<int, int> placeOfCell(int cell) {
    return {(cell - 1) / CELLS_A_ROW + 1, CELLS_A_ROW - (cell - 1) % CELLS_A_ROW};
}

int cellOfPlace(int line, int column) {
    return (line - 1) * CELLS_A_ROW + CELLS_A_ROW + 1 - column;
}

void standOn(Team& team, p13::BattleUnit unit, int cell) {
    const auto [line, column] = placeOfCell(cell);
    unit.set_line(line);
    unit.set_column(column);
    team.push_back(std::move(unit));
}

}  // namespace

int freestCell(const TeamRecord& team) {
    Team taken;
    for (const auto& [id, cell] : team.positions) {
        if (cell >= 1 && cell <= CELLS) standOn(taken, {}, cell);
    }
    const auto place = freestPlace(taken);
    return place ? cellOfPlace(place->first, place->second) : 0;
}

Team formationOf(Player& leader) {
    const TeamRecord* team = teamById(leader.world, leader.state<Party>().teamId);
    if (!team) return teamOf(leader, 0);
    Team fighters;
    const auto cellOf = [team](Id64 id) {
        const auto found = team->positions.find(id);
        // 0 lies outside the grid, so a unit without a cell stays out of the battle.
        return found == team->positions.end() ? 0 : found->second;
    };
    for (const PartyMember& user : team->users) {
        if (user.away) continue;
        Player& player = *user.player;
        if (const int cell = cellOf(player.id); cell >= 1 && cell <= CELLS) {
            standOn(fighters, fighterUnit(player, player.self), cell);
        }
        for (const HeroUnit& unit : team->heroes) {
            // Looked up anew for current attributes; a hero the owner no longer has is left out.
            const Hero* hero = unit.owner == &player ? findHero(player, unit.id) : nullptr;
            if (const int cell = cellOf(unit.id); hero && cell >= 1 && cell <= CELLS) {
                standOn(fighters, fighterUnit(player, *hero), cell);
            }
        }
    }
    return fighters;
}

}  // namespace practice
