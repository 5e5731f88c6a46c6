#include <fmt/core.h>
#include <gmock/gmock.h>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "protocol/p22.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p39.pb.h"
#include "protocol/p40.pb.h"

namespace practice {
namespace {

struct Activities : PracticeTest {
    void runUntil(int hour, int minute) { runFor(world.todayAt(hour, minute) - world.now()); }
    void runFor(int seconds) {
        const int until = world.now() + seconds;
        while (world.now() < until) {
            clock.advance(5);
            server.poll();
        }
        client.settle();
    }
};

// The boss keeps the hours of its card, 19:00 to 19:25, and prepares from two minutes before, when the world starts.
TEST_F(Activities, TheBossPreparesAtTwoMinutesToSevenAndIsOpenUntilTwentyFivePast) {
    client.signIn("demo");
    EXPECT_EQ(world.now(), world.todayAt(18, 58));
    runUntil(18, 59);
    EXPECT_EQ(client.ask<p22::sc_22000>(22000, "boss_id: 1").state(), 2);
    EXPECT_NE(client.ask<p22::sc_22001>(22001, "boss_id: 1").result(), 0) << "not yet open";
    runUntil(19, 1);
    EXPECT_EQ(client.last<p22::sc_22012>().state(), 1) << "everyone hears the change";
    EXPECT_EQ(client.ask<p22::sc_22001>(22001, "boss_id: 1").result(), 0);
    EXPECT_EQ(client.ask<p22::sc_22004>(22004, "boss_id: 1").ret(), 0);
    EXPECT_EQ(client.ask<p22::sc_22004>(22004, "boss_id: 1").ret(), 8) << "already fighting";
    runUntil(19, 26);
    EXPECT_EQ(client.last<p22::sc_22012>().state(), 0);
    EXPECT_GT(client.ask<p22::sc_22009>(22009, "boss_id: 1").rank_award_size(), 3) << "the residents fought";
    runFor(World::SECONDS_A_DAY - 25 * 60);  // the next evening, a minute past seven
    EXPECT_EQ(client.ask<p22::sc_22000>(22000, "boss_id: 1").state(), 1) << "and every evening";
}

// At the start the last report tells of the boss that the residents killed the evening before.
TEST_F(Activities, TheFirstEveningsLastReportTellsOfTheResidentsKill) {
    client.signIn("demo");
    EXPECT_EQ(client.ask<p22::sc_22000>(22000, "boss_id: 1").state(), 2);
    const auto& last = client.ask<p22::sc_22008>(22008, "boss_id: 1");
    EXPECT_NE(last.cost_time(), 0) << "the last report tells of that kill";
    EXPECT_FALSE(last.kill_award().name().empty());
    EXPECT_EQ(client.ask<p22::sc_22009>(22009, "boss_id: 1").rank_award_size(), 0) << "nobody has fought yet";
}

TEST_F(Activities, ANewRoleCannotEnterTheBossMap) {
    client.signIn("novice");
    runUntil(19, 1);
    EXPECT_NE(client.ask<p22::sc_22001>(22001, "boss_id: 1").result(), 0);
    EXPECT_EQ(client.ask<p22::sc_22004>(22004, "boss_id: 1").ret(), 7);
}

TEST_F(Activities, InspiresCostMoreEachTimeUpToTheLimit) {
    Player& player = client.signIn("demo");
    runUntil(19, 1);
    player.purse[GOLD] = 1000000;
    player.purse[BOUND_CRYSTAL] = 1000;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(client.ask<p22::sc_22006>(22006, "boss_id: 1 type: 1").ret(), 0);
    // Crystals are bound and recharged together, the bound ones spent first.
    player.purse[BOUND_CRYSTAL] = 50;
    player.purse[CRYSTAL] = 100;
    EXPECT_EQ(client.ask<p22::sc_22006>(22006, "boss_id: 1 type: 2").ret(), 0);
    EXPECT_EQ(player.purse[BOUND_CRYSTAL], 0) << "the first silver inspire costs 98";
    EXPECT_EQ(player.purse[CRYSTAL], 52);
    client.settle();
    EXPECT_EQ(client.last<p22::sc_22007>().buff_value(), 4 + 5);
    EXPECT_EQ(client.ask<p22::sc_22006>(22006, "boss_id: 1 type: 3").ret(), 6);
}

TEST_F(Activities, AnInspireBoughtAfterTheBossHasGoneCountsForTheNextOne) {
    Player& player = client.signIn("demo");
    runUntil(19, 28);
    player.purse[GOLD] = 1000000;
    ASSERT_EQ(client.ask<p22::sc_22006>(22006, "boss_id: 1 type: 1").ret(), 0);
    runFor(World::SECONDS_A_DAY - 26 * 60);  // the next evening at 19:02
    const auto& state = client.ask<p22::sc_22000>(22000, "boss_id: 1");
    ASSERT_EQ(state.state(), 1);
    EXPECT_EQ(state.encourage().copper(), 1);
    EXPECT_EQ(state.buff_value(), 1);
}

// The opening contest runs from the server's opening, a day a contest; at midnight the running one ends, is told of as
// the new day's state, and pays its rank awards.
TEST_F(Activities, TheOpeningContestsDayEndsAtMidnightAndTheClientHearsOfIt) {
    client.signIn("demo");
    const int day = client.ask<p39::sc_39100>(39100).day();
    ASSERT_GT(day, 1) << "the server opened before this world started";
    const auto& standings = client.ask<p39::sc_39102>(39101, fmt::format("day: {}", day));
    EXPECT_EQ(standings.end_time(), world.todayAt(0) + World::SECONDS_A_DAY) << "the running one ends tonight";
    EXPECT_EQ(client.ask<p39::sc_39101>(39101, fmt::format("day: {}", day)).order(), 0) << "no place while it runs";
    EXPECT_LE(client.ask<p39::sc_39102>(39101, fmt::format("day: {}", day - 1)).end_time(), world.now());

    client.forget();
    runFor(world.todayAt(0) + World::SECONDS_A_DAY + 60 - world.now());
    EXPECT_EQ(client.last<p39::sc_39100>().day(), day + 1) << "unasked";
    EXPECT_GT(client.ask<p39::sc_39101>(39101, fmt::format("day: {}", day)).order(), 0) << "demo has a place now";
}

TEST_F(Activities, TreasureModesFollowTheWeekday) {
    client.signIn("demo");
    const auto& today = client.ask<p30::sc_30005>(30005);
    ASSERT_EQ(today.act_list_size(), 1) << "the pilot's day is a Wednesday";
    EXPECT_EQ(today.act_list(0).open_act_id(), 1U);
    EXPECT_EQ(today.act_list(0).remain_time(), 2);
}

// The retrieval screen says "您当前为VIP5，经验+12%。" beside the shares it shows: what is returned carries that bonus.
TEST_F(Activities, RetrievedExperienceCarriesTheVipBonusTheScreenShows) {
    Player& player = client.signIn("demo");
    ASSERT_EQ(player.vipLevel, 5);
    ASSERT_EQ(client.ask<p40::sc_40100>(40100).store_exp(), 120000);
    const int level = player.level();
    const int64_t before = player.self.exp;
    EXPECT_EQ(client.ask<p40::sc_40101>(40101, "type: 1").result(), 0);
    ASSERT_EQ(player.level(), level) << "the gain stays within the level";
    EXPECT_EQ(player.self.exp - before, 67200) << "half the store, and 12 % more";
}

}  // namespace
}  // namespace practice
