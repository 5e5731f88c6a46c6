/*
 * Buys from the mall through a real connection. Each test signs in a role, sets its purse or level
 * on the server's own `Player`, then sends requests and checks both the answers and what the
 * server now holds. `signIn` returns that server object, so what a test writes there counts for
 * the next request.
 */
#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "protocol/p14.pb.h"
#include "protocol/p36.pb.h"

namespace practice {
namespace {

using namespace testing;
using Mall = PracticeTest;

constexpr int GOLD_PACK = 420001;    // 100 bound crystals, ten a day
constexpr int PRINCE_SUIT = 901001;  // sold at level 40 for 699 recharged crystals

TEST_F(Mall, ListsTheDailyPackWithWhatIsLeftOfToday) {
    Player& player = client.signIn("buyer");
    player.purse[BOUND_CRYSTAL] = 2000;
    const auto offers = client.ask<p14::sc_14040>(14040);
    ASSERT_EQ(offers.mall_list_size(), 1);
    EXPECT_EQ(offers.mall_list(0).mall_item_id(), GOLD_PACK);
    EXPECT_EQ(offers.mall_list(0).remaining_num(), 10);

    // Seven of the day's ten leave 3, so the request for 4 is refused with 7 and must not change
    // the count.
    const auto bought = client.ask<p14::sc_14041>(14041, "mall_item_id: 420001 buy_num: 7");
    EXPECT_EQ(bought.result(), 1);
    EXPECT_EQ(bought.remaining_num(), 3);
    EXPECT_EQ(client.ask<p14::sc_14041>(14041, "mall_item_id: 420001 buy_num: 4").result(), 7);
    EXPECT_EQ(client.ask<p14::sc_14040>(14040).mall_list(0).remaining_num(), 3);
    const auto left = client.ask<p36::sc_36410>(36410, "mall_item_id: 420001");
    EXPECT_EQ(left.ShortDebugString(), "mall_item_id: 420001 remaining_num: 3") << "as the sign-in asks";
    EXPECT_EQ(countOf(player, GOLD_PACK), 7);
}

TEST_F(Mall, RefusesByCode) {
    Player& player = client.signIn("buyer");
    player.purse[CRYSTAL] = 150;
    // The cases share one purse, so their order matters. Two at 100 crystals each would take 200
    // of the 150 and are refused; the last case buys one and leaves the 50 checked below.
    const std::vector<std::pair<std::string, int>> cases = {
        {"mall_item_id: 1 buy_num: 1", 4},      {"mall_item_id: 420002 buy_num: 0", 0},
        {"mall_item_id: 420002 buy_num: 2", 5}, {"mall_item_id: 10047 buy_num: 1", 6},
        {"mall_item_id: 420002 buy_num: 1", 1},
    };
    for (const auto& [request, result] : cases)
        EXPECT_EQ(client.ask<p14::sc_14041>(14041, request).result(), result) << request;
    EXPECT_EQ(player.purse[CRYSTAL], 50);
}

TEST_F(Mall, SellsAFashionForRechargedCrystals) {
    Player& player = client.signIn("buyer");
    player.self.level = 40;
    // One more than the price of 699, so the 1 left over shows that it was charged exactly once.
    player.purse[CRYSTAL] = 700;
    EXPECT_EQ(client.ask<p14::sc_14041>(14041, "mall_item_id: 10047 buy_num: 1").result(), 1);
    EXPECT_EQ(countOf(player, PRINCE_SUIT), 1);
    EXPECT_EQ(player.purse[CRYSTAL], 1);
}

}  // namespace
}  // namespace practice
