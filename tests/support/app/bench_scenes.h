// Scenes that the benchmarks of whole processes play in the real client: a crowd in town and a battle of nine
// against nine, with the signed-in player among the nine.
#pragma once

#include <functional>

namespace pilot {
class Pilot;
}

namespace test {

/// Brings `count` other players into view around the own player; the answer keeps them walking when called before
/// each frame.
std::function<void()> addWalkingCrowd(int count);
/// Takes every other player out of the town, as though they had all left.
void removeCrowd();

/// Enters the battle and steps until it is fought, on automatic play; false if it does not start.
bool enterNineAgainstNine(pilot::Pilot& client, int firstHero = 17);

/// Once the battle is over, closes its result as a tap on it does, and steps and draws until the town is back; false
/// if it is not.
bool leaveTheBattle(pilot::Pilot& client);

}  // namespace test
