// What each resident says, in words of his own: his talk in the world, his answers in private and his greeting to a
// new friend. No two residents share a line.
#pragma once

#include <string>

#include "practice_server/core/player.h"

namespace practice {

/// The next line of his world talk: he goes round all of his lines, from a place of his own, before he repeats one.
/// Empty for a player who is no resident.
std::string nextWorldLine(World& world, const Player& resident);
/// The next of his answers to a private line, in the same way.
std::string nextReply(World& world, const Player& resident);
/// What he writes to a player whose friend request he has just accepted.
std::string greetingOf(World& world, const Player& resident);

}  // namespace practice
