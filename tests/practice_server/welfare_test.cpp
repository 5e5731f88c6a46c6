/*
 * Checks the rewards a player claims: monthly sign-in, redeemed codes and the day's tiers. Each
 * test asks for a reward, asks again or too early to meet the refusal code, then compares the
 * goods or crystals held. Day changes are made by advancing the clock and sending 10010, as the
 * client does at midnight.
 */
#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "protocol/p14.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p40.pb.h"

namespace practice {
namespace {

using Welfare = PracticeTest;

// The sign-in month is the one that the welfare screen dates, thirty days from 03:00 of the day the world opened, two
// days before it started: demo comes on its third day with the two before it missed.
TEST_F(Welfare, SignsTodayOnceAndReSignsMissedDaysForCrystals) {
    Player& player = client.signIn("demo");
    const auto before = client.ask<p30::sc_30020>(30020);
    // The opening day itself is day 1: two whole days since then give 2 + 1 = 3.
    EXPECT_EQ(before.day(), (world.todayAt(0) - world.openedAt()) / World::SECONDS_A_DAY + 1);
    EXPECT_EQ(before.day(), 3);
    EXPECT_EQ(before.sign_days(), 0);
    EXPECT_EQ(before.is_sign_today(), 0);
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 1").result(), 0);
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 1").result(), 10);
    player.purse[CRYSTAL] = 0;
    // One short of the price of 20, with no other crystals to make it up, so the answer is 13 and
    // the missed day stays open.
    player.purse[BOUND_CRYSTAL] = 19;
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 2").result(), 13);
    // Enough for exactly the two missed days: 40 - 20 - 20 = 0.
    player.purse[BOUND_CRYSTAL] = 40;
    const auto resigned = client.ask<p30::sc_30021>(30021, "type: 2");
    EXPECT_EQ(resigned.result(), 0);
    EXPECT_EQ(resigned.is_double(), 1) << "demo's VIP reaches the second day's";
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 2").result(), 0);
    // The purse is empty by now, yet the answer is 12 and not the 13 given for too few crystals,
    // so missed days are looked at before the price.
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 2").result(), 12) << "no missed day left";
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 3").result(), 12);
    // Today's sign-in and the two re-signed days make three.
    EXPECT_EQ(client.ask<p30::sc_30020>(30020).sign_days(), 3);
    EXPECT_EQ(player.purse[BOUND_CRYSTAL], 0) << "20 paid for each";
}

// Days turn at midnight, and the month after thirty days, with no day signed.
TEST_F(Welfare, TheNextDayOpensTheSignInAgainAndTheNextMonthStartsAfresh) {
    client.signIn("demo");
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 1").result(), 0);
    // Advances to the coming midnight exactly, whatever the hour the test starts at.
    clock.advance(world.todayAt(0) + World::SECONDS_A_DAY - world.now());
    client.send(10010);  // the client's call at midnight
    const auto tomorrow = client.ask<p30::sc_30020>(30020);
    EXPECT_EQ(tomorrow.day(), 4);
    EXPECT_EQ(tomorrow.is_sign_today(), 0);
    EXPECT_EQ(tomorrow.sign_days(), 1);
    EXPECT_EQ(client.ask<p30::sc_30021>(30021, "type: 1").result(), 0);

    // From day 4, 26 more days reach day 30, still in the first month.
    clock.advance(26 * World::SECONDS_A_DAY);
    EXPECT_EQ(client.ask<p30::sc_30020>(30020).day(), 30) << "its last day";
    // The clock stands at midnight, so a day and three hours lead to 03:00 of the day after the
    // last. The two signed days do not carry over.
    clock.advance(World::SECONDS_A_DAY + 3 * 3600);
    const auto next = client.ask<p30::sc_30020>(30020);
    EXPECT_EQ(next.month(), 2);
    EXPECT_EQ(next.day(), 1);
    EXPECT_EQ(next.sign_days(), 0);
}

TEST_F(Welfare, RedeemsAPracticeCodeOnce) {
    Player& player = client.signIn("coder");
    // Codes are matched by case: the lower-case spelling is unknown and gives 22, while a code
    // already used gives 20.
    EXPECT_EQ(client.ask<p14::sc_14101>(14101, "key: \"xinglan2026\"").result(), 22);
    EXPECT_EQ(client.ask<p14::sc_14101>(14101, "key: \"XINGLAN2026\"").result(), 0);
    EXPECT_EQ(client.ask<p14::sc_14101>(14101, "key: \"XINGLAN2026\"").result(), 20);
    // A single item after two tries with the right code shows that the refused one gave nothing.
    EXPECT_EQ(countOf(player, 800001), 1);
}

TEST_F(Welfare, TodaysTiersAreTakenOnceWhenReachedAndANewDayStartsAgain) {
    Player& player = client.signIn("demo");
    const auto spending = client.ask<p14::sc_14110>(14110);
    EXPECT_EQ(spending.dm(), 600);
    EXPECT_EQ(client.ask<p14::sc_14111>(14111, "type: 2").result(), 0);
    EXPECT_EQ(client.ask<p14::sc_14111>(14111, "type: 2").result(), 1) << "taken already";
    EXPECT_EQ(client.ask<p14::sc_14111>(14111, "type: 3").result(), 2) << "1000 not reached";
    // A tier that does not exist gets the same code as one not yet reached.
    EXPECT_EQ(client.ask<p14::sc_14111>(14111, "type: 9").result(), 2) << "no such tier";
    EXPECT_EQ(countOf(player, 800010), 1);
    EXPECT_EQ(client.ask<p40::sc_40001>(40001).dm(), 300u);
    // Tier 2 was taken above through 14111, but these tiers keep their own record, so it can be
    // taken here too.
    EXPECT_EQ(client.ask<p40::sc_40002>(40002, "type: 2").result(), 0u) << "300 exactly reaches the 300 tier";
    EXPECT_EQ(client.ask<p40::sc_40002>(40002, "type: 3").result(), 2u);
    // The reply lists the tiers taken, and the refused tier 3 must not appear among them.
    EXPECT_THAT(client.ask<p40::sc_40001>(40001).type(), testing::ElementsAre(2u));
    // A full day crosses midnight from any hour, which clears both the amounts and the tiers
    // taken.
    clock.advance(World::SECONDS_A_DAY);
    client.send(10010);
    EXPECT_EQ(client.ask<p14::sc_14110>(14110).dm(), 0);
    EXPECT_THAT(client.ask<p40::sc_40001>(40001).type(), testing::IsEmpty());
}

}  // namespace
}  // namespace practice
