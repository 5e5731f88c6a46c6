#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "protocol/p23.pb.h"

namespace practice {
namespace {

using PracticeArena = PracticeTest;

// Challenges cost 10 crystals more with each bought today; the day's first is half price, as the client offers it.
TEST_F(PracticeArena, TheDaysFirstBoughtChallengeIsHalfPriceAndTheNextAtFullPrice) {
    Player& player = client.signIn("buyer");
    player.purse[BOUND_CRYSTAL] = 100;
    EXPECT_EQ(client.ask<p23::sc_23003>(23003).buy_challenge_cnt(), 1);
    EXPECT_EQ(player.purse[BOUND_CRYSTAL], 95);
    EXPECT_EQ(client.ask<p23::sc_23003>(23003).buy_challenge_cnt(), 2);
    EXPECT_EQ(player.purse[BOUND_CRYSTAL], 75);
    EXPECT_EQ(client.ask<p23::sc_23003>(23003).result(), 5) << "two a day without VIP";
    EXPECT_EQ(player.purse[BOUND_CRYSTAL], 75);
}

}  // namespace
}  // namespace practice
