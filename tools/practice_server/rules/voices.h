// What each resident says, in words of his own: his talk in the world, his answers in private and his greeting to a
// new friend. No two residents share a line.
#pragma once

#include <string>
#include <vector>

#include "practice_server/core/player.h"

namespace practice {

/// How long a resident lets one of his world lines rest at least before he says it again, as a person who says
/// something new each time he speaks would.
inline constexpr int LINE_REST_SECONDS = 30 * 60;

/// The line of his world talk that comes next, if he spoke at `at`: he goes round all of his lines, from a place of
/// his own, passing over those of another time of day. Empty when that line has not rested yet, or for a player who
/// is no resident.
std::string comingWorldLine(World& world, const Player& resident, int at);
/// Says that line at `at`, and goes on to the next; empty when it has not rested.
std::string nextWorldLine(World& world, const Player& resident, int at);
/// Every line of his world talk, in the order of his rounds.
std::vector<std::string> worldLinesOf(World& world, const Player& resident);
/// His answer to a private line from `asker`: to a player's first line the answer that fits any first word, then
/// the others, going round them from a place of his own.
std::string nextReply(World& world, const Player& resident, Id64 asker);
/// What he writes to a player whose friend request he has just accepted.
std::string greetingOf(World& world, const Player& resident);

}  // namespace practice
