// The team's formation in battle: its sixteen cells, drawn four a row, are the places of the server's grid, a row of
// cells a row of the grid and, as on the line-up's board, the front on the right.
#pragma once

#include "practice_server/rules/teams.h"

namespace practice {

/// Who of the leader's team fights, where the formation puts them: the players who are present, their heroes, and the
/// hired mirrors. Without a team, the leader's own line-up.
Team formationOf(Player& leader);

}  // namespace practice
