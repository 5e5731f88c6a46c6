// The introduction of the guild battle: its conditions, opening time, rules and rewards, and the entry while it runs.
#pragma once

namespace gm::Union {

/// Whether the player may enter the guild battle now.
bool mayEnterUnionBattle();
/// Shows the box.
void showUnionBattleIntroduce();

}  // namespace gm::Union
