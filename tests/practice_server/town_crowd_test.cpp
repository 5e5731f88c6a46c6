/*
 * Brings a crowd of walkers into the world and checks what a signed-in client sees of them: who is
 * listed in town, and where they step once the clock moves.
 */
#include <gmock/gmock.h>

#include <set>

#include "practice_server/features.h"
#include "practice_server/practice_fixture.h"
#include "protocol/p11.pb.h"

namespace practice {
namespace {

using TownCrowd = PracticeTest;

TEST_F(TownCrowd, WalkersOfManyLooksAreListedOnTheFirstTownAndWalkWithinItsBand) {
    // The crowd is brought before the player signs in, and the list counts the twelve walkers
    // without the player.
    bringCrowd(world, 12);
    client.signIn("ada");
    client.send(11007);
    const auto& list = client.ask<p11::sc_11002>(11001);
    ASSERT_EQ(list.user_list_size(), 12);
    std::set<std::string> names;
    std::set<std::pair<int, int>> looks;
    for (const p11::MapUser& walker : list.user_list()) {
        names.insert(walker.nick_name());
        looks.insert({walker.sex(), walker.model()});
    }
    EXPECT_EQ(names.size(), 12u) << "every name its own";
    EXPECT_GE(looks.size(), 6u) << "both sexes, with and without fashions";

    // Leaves only the steps taken after the clock moves. The server acts on the new time in
    // poll(), and settle() then brings in its messages.
    client.forget();
    clock.advance(3);
    server.poll();
    client.settle();
    const auto steps = client.all<p11::sc_11009>();
    // Without this check the loop below would pass on an empty list.
    EXPECT_FALSE(steps.empty());
    for (const auto* step : steps) {
        EXPECT_GE(step->x(), Player::FIRST_X - 500);
        EXPECT_LE(step->x(), Player::FIRST_X + 500);
    }
}

TEST_F(TownCrowd, NoneWalkWithoutBeingAskedFor) {
    client.signIn("ada");
    client.send(11007);
    EXPECT_EQ(client.ask<p11::sc_11002>(11001).user_list_size(), 0);
}

}  // namespace
}  // namespace practice
