// Kindness: what a player earns in the team dungeons for the teammates who are well below his level.
#pragma once

#include <vector>

namespace practice {

struct Player;

/// The kindness that a player earned today, by dungeon. `player.today<KindnessDay>()`.
struct KindnessDay {
    int undertown = 0;
    int abyss = 0;
};

enum class KindPlace { UNDERTOWN, ABYSS };

/// After a won fight: each of `earners` gains a point for every teammate ten or more levels below him, up to the
/// dungeon's limit for the day.
void earnKindness(const std::vector<Player*>& earners, const std::vector<Player*>& team, KindPlace place);

}  // namespace practice
