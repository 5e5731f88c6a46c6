// What each resident says, in words of his own: his talk in the world, his answers in private and his greeting to a
// new friend. No two residents share a line.
#pragma once

#include <string>
#include <vector>

#include "practice_server/core/player.h"

namespace practice {

/// How long a resident lets one of his world lines rest before he says it again, as a person who says something
/// new each time he speaks would: about as long as his round of lines takes in a town of three who talk.
inline constexpr int LINE_REST_SECONDS = 30 * 60;

/// Whether the next line of his world talk has rested long enough to be said at `at`. False for a player who is no
/// resident.
bool hasWordsToSay(World& world, const Player& resident, int at);
/// The next line of his world talk, said at `at`: he goes round all of his lines, from a place of his own, and says
/// none again before it has rested. Empty when that line has not rested, or for a player who is no resident.
std::string nextWorldLine(World& world, const Player& resident, int at);
/// Every line of his world talk, in the order of his rounds.
std::vector<std::string> worldLinesOf(World& world, const Player& resident);
/// The next of his answers to a private line: he goes round them, from a place of his own.
std::string nextReply(World& world, const Player& resident);
/// What he writes to a player whose friend request he has just accepted.
std::string greetingOf(World& world, const Player& resident);

}  // namespace practice
