/*
 * Plays the mine war as a client sees it while the clock steps through the evening. `demo` is
 * signed in before each test body, `runUntil` moves the time, and `enter` brings the player onto
 * the map. Checks read either the newest push in the inbox or `demo`, which is the server's own
 * object. `ask` empties the inbox, so a later `last` finds only what has come since, and a
 * reference taken before it must not be used afterwards.
 */
#include <gmock/gmock.h>

#include "practice_fixture.h"
#include "practice_server/features.h"
#include "practice_server/rules/roles.h"
#include "protocol/p11.pb.h"
#include "protocol/p13.pb.h"
#include "protocol/p22.pb.h"

namespace practice {
namespace {

constexpr int MINE_MAP = 815046;
constexpr int PROTECT_BIT = 1 << 4;
constexpr int COLLECT_BIT = 1 << 5;

struct MineWar : PracticeTest {
    // Polls the server after each single second, so that it can act on every moment on the way
    // instead of on one jump. The closing settle brings the client what was pushed meanwhile. A
    // time already past takes no step and only settles.
    void runUntil(int hour, int minute, int second = 0) {
        while (world.now() < world.todayAt(hour, minute) + second) {
            clock.advance(1);
            server.poll();
        }
        client.settle();
    }
    /// Enters once the war is open, and asks who is on the map.
    int enter() {
        runUntil(19, 31);
        const auto& answer = client.ask<p22::sc_22101>(22101);
        EXPECT_EQ(answer.result(), 0);
        const int camp = answer.camp();
        client.send(11001);
        return camp;
    }
    // The total in the newest push, not a sum over pushes; throws if none has come since the inbox
    // was last emptied.
    int silver() { return client.last<p22::sc_22111>().silver(); }

    // Initialised after the base class, which has by then connected `client`.
    Player& demo = client.signIn("demo");
};

TEST_F(MineWar, PreparesTwoMinutesBeforeHalfPastSevenAndOpensAtIt) {
    runUntil(19, 29);
    EXPECT_EQ(client.ask<p22::sc_22100>(22100).state(), 2);
    EXPECT_NE(client.ask<p22::sc_22101>(22101).result(), 0) << "not yet open";
    runUntil(19, 31);
    // The `ask` before the run emptied the inbox, so this message was pushed during the run and
    // answers no request. `enter` below frees it.
    const auto& push = client.last<p22::sc_22100>();
    EXPECT_EQ(push.state(), 1) << "everyone hears the change";
    EXPECT_EQ(push.end_time() - push.start_time(), 25 * 60);
    const int camp = enter();
    EXPECT_THAT(camp, testing::AnyOf(1, 2));
    EXPECT_EQ(demo.mapId, MINE_MAP);
    EXPECT_EQ(client.last<p11::sc_11010>().monster_list_size(), 6) << "the mines";
    EXPECT_EQ(client.last<p11::sc_11002>().user_list_size(), std::ssize(residents(world))) << "both camps' residents";
    // A minute past the end: 19:30 and 25 minutes make 19:55.
    runUntil(19, 56);
    EXPECT_EQ(client.last<p22::sc_22100>().state(), 0);
    EXPECT_EQ(client.last<p22::sc_22100>().end_time(), world.todayAt(19, 55))
        << "the map's countdown stays at the end that has passed, not at tomorrow's";
    EXPECT_GT(client.ask<p22::sc_22107>(22107, "cur_time: 0").ranks_size(), 3);
    runUntil(19, 57, 10);
    EXPECT_NE(demo.mapId, MINE_MAP) << "sent home after the end";
    EXPECT_EQ(client.ask<p22::sc_22100>(22100).start_time(), world.todayAt(19, 30) + World::SECONDS_A_DAY);
}

// The residents stand at their side's mines, two a mine, one on either side of it: none on another.
TEST_F(MineWar, NoTwoResidentsStandOnOneAnother) {
    enter();
    std::vector<int> places;
    for (const auto& user : client.last<p11::sc_11002>().user_list()) places.push_back(user.pos_x());
    ASSERT_EQ(std::ssize(places), std::ssize(residents(world)));
    // Once sorted, only neighbours need comparing: if each gap is at least 100, any two places are
    // that far apart.
    std::ranges::sort(places);
    for (std::size_t i = 1; i < places.size(); ++i) EXPECT_GE(places[i] - places[i - 1], 100) << places[i];
}

TEST_F(MineWar, StaysClosedForRunsThatKeepTheActivitiesClosed) {
    // Has to come before the clock moves; 19:31 is a time at which the war is otherwise open.
    keepActivitiesClosed(world);
    runUntil(19, 31);
    EXPECT_EQ(client.ask<p22::sc_22100>(22100).state(), 0);
    EXPECT_NE(client.ask<p22::sc_22101>(22101).result(), 0);
}

TEST_F(MineWar, ComesForwardToOpenWithinAMinute) {
    bringMineWarForward(world);
    runUntil(18, 58, 5);
    EXPECT_EQ(client.ask<p22::sc_22100>(22100).state(), 2);
    runUntil(18, 59, 5);
    const auto& push = client.last<p22::sc_22100>();
    EXPECT_EQ(push.state(), 1);
    // Only the start moves, not the length: 25 minutes from 18:59 end at 19:24.
    EXPECT_EQ(push.end_time(), world.todayAt(19, 24)) << "the clock's time of the war's end";
    EXPECT_EQ(client.ask<p22::sc_22101>(22101).result(), 0);
}

TEST_F(MineWar, CollectingPaysByTheMineUntilAWalkAway) {
    enter();
    client.send(22102, "cur_time: 0 npc_id: 3");  // a rich mine
    EXPECT_TRUE(demo.status & COLLECT_BIT);
    // Twelve seconds of collecting bring two ticks of 15 each.
    runUntil(19, 31, 12);
    EXPECT_EQ(silver(), 30) << "two ticks of a rich mine";
    client.send(11006, "map_id: 815046 x: 300");
    EXPECT_FALSE(demo.status & COLLECT_BIT);
    runUntil(19, 31, 30);
    EXPECT_EQ(silver(), 30);
    // No clock step lies between this start and the stop, so the mine pays nothing and 30 is still
    // the total to be halved on leaving.
    client.send(22102, "cur_time: 0 npc_id: 1");
    client.send(22114);
    EXPECT_FALSE(demo.status & COLLECT_BIT) << "stopped by the client";
    client.send(22113);
    EXPECT_NE(demo.mapId, MINE_MAP);
    EXPECT_EQ(client.ask<p22::sc_22101>(22101).result(), 0) << "back into the same camp";
    client.send(11001);
    EXPECT_EQ(silver(), 15) << "leaving halved the silver";
}

TEST_F(MineWar, ARobberWhoFleesLosesHalfToTheResident) {
    const int camp = enter();
    client.send(22102, "cur_time: 0 npc_id: 3");
    runUntil(19, 31, 22);
    // Copied as a number, because each `ask` below empties the inbox that `silver` reads.
    const int before = silver();
    ASSERT_GT(before, 0);
    Player* victim = nullptr;
    // Tries the residents in turn, as their camps are not known here. Code 0 means that the fight
    // has begun, so the search must stop there.
    for (Player* resident : residents(world)) {
        const int code = client.ask<p22::sc_22108>(22108, "user_id " + text(resident->id)).result();
        if (code == 0) {
            victim = resident;
            break;
        }
        EXPECT_EQ(code, 11) << "a resident of the own camp " << camp;
    }
    ASSERT_TRUE(victim);
    EXPECT_EQ(client.ask<p22::sc_22108>(22108, "user_id " + text(victim->id)).result(), 8) << "already fighting";
    // Makes sure that the result and the silver read below come from the flight itself.
    client.forget();
    client.send(13013);
    const auto& result = client.last<p22::sc_22110>();
    EXPECT_EQ(result.side(), 2);
    EXPECT_EQ(result.name(), victim->name);
    // Whole-number halves: of 45 the resident would get 22 and the robber keep 23, so no silver
    // vanishes in rounding.
    EXPECT_EQ(result.silver(), before / 2);
    EXPECT_EQ(silver(), before - before / 2);
    // The clock has stood at 19:31:22 since before the fight, so the protection must still hold
    // after 8 seconds and be gone after 23.
    runUntil(19, 31, 30);
    EXPECT_TRUE(demo.status & PROTECT_BIT) << "the loser is protected for a while";
    runUntil(19, 31, 45);
    EXPECT_FALSE(demo.status & PROTECT_BIT);
}

}  // namespace
}  // namespace practice
