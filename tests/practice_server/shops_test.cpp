/*
 * Buys from the stores as a client would and checks the answer code together with what was paid
 * and received. A test first sets the player's purse or level directly, so that one condition at a
 * time decides between sale and refusal. Goods land in the bag or, when it is full, in a mail;
 * apples are paid from the garden and read back from its push. Recharges are settled by a direct
 * call, and the client then asks for the gift and card states that follow from it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "practice_server/features.h"
#include "practice_server/practice_fixture.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p21.pb.h"
#include "protocol/p24.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"

namespace practice {
namespace {

using Shops = PracticeTest;

constexpr int FRAGMENT_OF_THE_BULL = 322036;  // 12 luck points at the altar
constexpr int FIRST_GEM = 400001;             // 50 contribution at the guild store
constexpr int A_SUIT = 901001;                // equipment: one cell a piece

TEST_F(Shops, ExchangeStoresTakeTheirCurrencyOrRefuse) {
    Player& player = client.signIn("trader");
    // At 12 points a piece, three cost 36 and are refused; two cost 24 and leave 6. The count of 2
    // shows that the refused request delivered nothing.
    player.purse[LUCK] = 30;
    EXPECT_EQ(client.ask<p36::sc_36005>(36005, "type: 2 item_template_id: 322036 amount: 3").result(), 1);
    EXPECT_EQ(client.ask<p36::sc_36005>(36005, "type: 2 item_template_id: 322036 amount: 2").result(), 0);
    EXPECT_EQ(player.purse[LUCK], 6);
    EXPECT_EQ(countOf(player, FRAGMENT_OF_THE_BULL), 2);
    EXPECT_EQ(client.ask<p36::sc_36005>(36005, "type: 1 item_template_id: 322036 amount: 1").result(), 1)
        << "the friendship store does not sell it";
    // Ten times the price of one gem, so the refusal cannot be about money.
    player.purse[GUILD_CONTRIBUTION] = 500;
    EXPECT_EQ(client.ask<p33::sc_33100>(33100, "item_id: 400001 amount: 1").result(), 21) << "in no guild";
}

TEST_F(Shops, TheGuildStoreSellsToAMemberOfAGuildOfTheGoodsLevel) {
    Player& demo = client.signIn("demo");  // leads 星岚, of level 6
    // One short of two gems at 50 each: two are refused with 20, one is sold and leaves 49.
    demo.purse[GUILD_CONTRIBUTION] = 99;
    const int64_t gems = countOf(demo, FIRST_GEM);
    EXPECT_EQ(client.ask<p33::sc_33100>(33100, "item_id: 400001 amount: 2").result(), 20);
    EXPECT_EQ(client.ask<p33::sc_33100>(33100, "item_id: 400001 amount: 1").result(), 0);
    EXPECT_EQ(countOf(demo, FIRST_GEM), gems + 1);
    EXPECT_EQ(client.ask<p33::sc_33100>(33100, "item_id: 1 amount: 1").result(), 14);
    // Plenty of contribution, so that 22 can be about the guild's level and not the price.
    demo.purse[GUILD_CONTRIBUTION] = 10000;
    EXPECT_EQ(client.ask<p33::sc_33100>(33100, "item_id: 322018 amount: 1").result(), 22) << "sold from level 8";
}

TEST_F(Shops, AFullBagGetsItsGuildGoodsByMail) {
    Player& demo = client.signIn("demo");
    // Exactly the price of one gem, so an empty purse afterwards proves the payment.
    demo.purse[GUILD_CONTRIBUTION] = 50;
    while (freeCells(demo) > 0) addToBag(demo, A_SUIT);
    const int64_t gems = countOf(demo, FIRST_GEM);
    EXPECT_EQ(client.ask<p33::sc_33100>(33100, "item_id: 400001 amount: 1").result(), 0);
    EXPECT_EQ(demo.purse[GUILD_CONTRIBUTION], 0);
    // The bag count does not move: the gem waits in the mail. The push read below lists that one
    // mail.
    EXPECT_EQ(countOf(demo, FIRST_GEM), gems);
    const auto& mail = client.last<p21::sc_21001>();
    ASSERT_EQ(mail.mail_list_size(), 1);
    EXPECT_EQ(mail.mail_list(0).title(), "公会商店");
}

TEST_F(Shops, TheAppleStoreTakesTheGardensApplesAndPaysGoldByItsLevel) {
    Player& demo = client.signIn("demo");  // a garden of level 2 with 30 apples
    const int64_t gold = countOf(demo, GOLD);
    EXPECT_EQ(client.ask<p36::sc_36005>(36005, "type: 3 item_template_id: 1 amount: 2").result(), 0);
    // One apple buys 600 gold at this level, so two apples go and 28 are left. The refusals that
    // follow take none, and two pieces at 10 apples each then leave 8.
    EXPECT_EQ(countOf(demo, GOLD), gold + 2 * 600);
    EXPECT_EQ(client.last<p24::sc_24001>().apple_info().apple_num(), 28);
    EXPECT_EQ(client.ask<p36::sc_36005>(36005, "type: 3 item_template_id: 321101 amount: 1").result(), 1)
        << "sold from garden level 3";
    EXPECT_EQ(client.ask<p36::sc_36005>(36005, "type: 3 item_template_id: 800004 amount: 3").result(), 1)
        << "30 apples asked, 28 held";
    EXPECT_EQ(client.ask<p36::sc_36005>(36005, "type: 3 item_template_id: 800004 amount: 2").result(), 0);
    EXPECT_EQ(client.last<p24::sc_24001>().apple_info().apple_num(), 8);
}

// 410001 costs 1 bound crystal; its discount row halves it for levels 40 to 43.
TEST_F(Shops, TheCrystalStoreChargesTheDiscountItShowsWithinItsLevelBand) {
    Player& player = client.signIn("bargainer");
    const struct {
        int level;
        // At level 41 six pieces cost 3, and three cost 1.5, charged as 2. Levels 39 and 44 lie
        // just outside the band and pay the full 6.
        int pieces;
        int64_t paid;
    } cases[] = {{41, 6, 3}, {41, 3, 2}, {39, 6, 6}, {44, 6, 6}};
    for (const auto& each : cases) {
        player.self.level = each.level;
        // Refilled for each case, so that the amount paid is 100 less what is left.
        player.purse[BOUND_CRYSTAL] = 100;
        const auto& answer =
            client.ask<p14::sc_14041>(14041, fmt::format("mall_item_id: 10007 buy_num: {}", each.pieces));
        // This store answers 1 for a sale, where the exchange stores above answer 0.
        EXPECT_EQ(answer.result(), 1) << "level " << each.level;
        EXPECT_EQ(100 - player.purse[BOUND_CRYSTAL], each.paid) << "level " << each.level << ", " << each.pieces;
    }
}

TEST_F(Shops, ASettledOrderPaysCrystalsRaisesTheVipAndReadiesTheFirstRechargeGift) {
    Player& player = client.signIn("payer");
    EXPECT_EQ(client.ask<p14::sc_14112>(14112).state(), 0);
    EXPECT_FALSE(settleRecharge(player, 7)) << "no offer costs 7 yuan";
    // Amounts are compared with those held before, so the test does not depend on what a new role
    // starts with.
    const int64_t crystals = player.purse[CRYSTAL];
    const int64_t bound = player.purse[BOUND_CRYSTAL];
    ASSERT_TRUE(settleRecharge(player, 98));
    EXPECT_EQ(player.purse[CRYSTAL] - crystals, 980);
    EXPECT_EQ(player.purse[BOUND_CRYSTAL] - bound, 2058) << "the pack's extra";
    // The recharge total grows by the 980 crystals bought; the 2058 bound ones do not count
    // towards it.
    EXPECT_EQ(player.recharged, 980);
    EXPECT_EQ(player.vipLevel, 2);
    EXPECT_EQ(client.ask<p14::sc_14112>(14112).state(), 1);

    // The second order brings a card instead: one of type 2 that runs for 30 days.
    ASSERT_TRUE(settleRecharge(player, 20));
    const auto cards = client.ask<p14::sc_14120>(14120);
    ASSERT_EQ(cards.info_size(), 1);
    EXPECT_EQ(cards.info(0).type(), 2);
    EXPECT_EQ(cards.info(0).duration(), 30);
}

TEST_F(Shops, DemoHoldsAMonthCardOfTwentyDays) {
    client.signIn("demo");
    const auto cards = client.ask<p14::sc_14120>(14120);
    ASSERT_EQ(cards.info_size(), 1);
    EXPECT_EQ(cards.info(0).duration(), 20);
}

TEST_F(Shops, AVipGiftIsTakenOnceAndOnlyAtItsLevel) {
    Player& player = client.signIn("patron");
    // A new role has VIP level 0. Gift 2 is above it and refused with 3; gift 1 is given once,
    // listed as taken, and then refused with 1.
    EXPECT_EQ(client.ask<p20::sc_12006>(12006, "id: 2").ret(), 3) << "the free gift of VIP 1";
    EXPECT_EQ(client.ask<p20::sc_12006>(12006, "id: 1").ret(), 0);
    EXPECT_THAT(client.last<p20::sc_12005>().gift(), testing::ElementsAre(1));
    EXPECT_EQ(client.ask<p20::sc_12006>(12006, "id: 1").ret(), 1);
    EXPECT_EQ(player.vipLevel, 0);
}

}  // namespace
}  // namespace practice
