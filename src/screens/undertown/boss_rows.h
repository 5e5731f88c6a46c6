// The boss rows of the two team dungeons, in the form that the boss panel shows.
#pragma once

#include <vector>

#include "screens/undertown/team_boss_view.h"

namespace tables {
struct Dungeon;
struct GuildTeamDup;
}  // namespace tables

namespace gm::TeamBoss {

std::vector<BossRow> rowsOf(const std::vector<const tables::Dungeon*>& rows);
std::vector<BossRow> rowsOf(const std::vector<const tables::GuildTeamDup*>& rows);

}  // namespace gm::TeamBoss
