// A player's friends, as the friend feature keeps them, for the features that offer something to friends.
#pragma once

#include <vector>

#include "practice_server/core/player.h"

namespace practice {

/// In the order in which they became friends.
std::vector<Player*> friendsOf(Player& player);
/// Each joins the other's list, and each who is signed in is told.
void makeFriends(Player& one, Player& other);
/// Signed in, or one of the residents who count as being about.
bool seemsOnline(World& world, Player& player);
/// A resident who speaks or plays at that moment counts as being about for a while after.
void noteAbout(Player& resident, int at);
/// Null for the single.
Player* spouseOf(Player& player);

}  // namespace practice
