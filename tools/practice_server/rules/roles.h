// Where players come from: new roles, the "demo" veteran and the residents; and what entering the game sends.
#pragma once

#include <string>
#include <vector>

#include "practice_server/core/player.h"

namespace practice {

/// A level-1 role for the account.
Player& createRole(World& world, const std::string& account, const std::string& name, int sex);
/// Null when the account has no role yet. The account "demo" always has one.
Player* roleOf(World& world, const std::string& account);
bool isNameTaken(World& world, const std::string& name);
/// The name of the guilds' made-up member of that number, from 0: no two numbers give one name.
std::string madeUpName(int index);

/// A dozen players who never sign in, weakest first, each with a line-up: rivals, friends and guild mates.
const std::vector<Player*>& residents(World& world);

/// Sends the player's record and the sign-in pushes, and raises `signedIn`.
void welcome(Player& player);
/// When the date has changed since the player's last day, drops the daily states and raises `newDay`.
void beginDayIfNew(Player& player);

}  // namespace practice
