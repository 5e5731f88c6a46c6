/*
 * Plays the guild battle through the client's own requests: entry, challenges, score, the crowning
 * at the end and the opening a week later. The helpers build on each other, as a fight can be lost
 * only after a successful entry, and each loss changes the score that the next step relies on.
 * Answers are checked together with the world's state, mainly the player's map and the king's
 * guild id. Timed steps move the clock first and then poll the server.
 */
#include <algorithm>

#include "practice_fixture.h"
#include "practice_server/features.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p11.pb.h"
#include "protocol/p13.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p41.pb.h"

namespace practice {
namespace {

constexpr int BATTLE_MAP = 885035;
constexpr int KING = 8;

struct PracticeGuildBattle : PracticeTest {
    // The body runs after the member initialisers, so demo has already signed in when the battle
    // is brought forward.
    PracticeGuildBattle() { bringGuildBattleForward(world); }

    Player& demo = client.signIn("demo");

    void enter() {
        client.forget();
        client.send(30102);
        ASSERT_EQ(client.last<p30::sc_30102>().ret(), 0);
    }
    // Gives the first resident found in that guild. It returns a reference, so a guild without
    // residents ends in an exception rather than a null.
    Player& resident(int guildId) {
        for (Player* each : residents(world)) {
            if (each->guildId == guildId) return *each;
        }
        throw std::runtime_error("no resident in that guild");
    }
    /// Challenges the king's man and lets the fight run out of rounds, which loses it.
    void loseAFight() {
        // Drops the messages of earlier fights, so whatever a test reads with last afterwards
        // comes from this one.
        client.forget();
        client.send(30104, "user_id " + text(resident(KING).id));
        ASSERT_EQ(client.last<p30::sc_30104>().ret(), 0);
        client.send(13009, "round: 31");
        ASSERT_EQ(client.last<p13::sc_13003>().result(), 2);
    }
    // Asks without stamps, because stamps that still match bring back an empty list. The -1 for a
    // player who is not listed stays distinct from a score of 0.
    int myScore() {
        const auto& answer = client.ask<p30::sc_30106>(30106);
        for (const auto& user : answer.users()) {
            if (Id64::from(user.id()) == demo.id) return user.score();
        }
        return -1;
    }
};

TEST_F(PracticeGuildBattle, APlayerInATeamCannotEnter) {
    client.send(41002, "type: 2 in_auto_match: 1");
    clock.advance(3);
    client.settle();
    // Makes sure the team exists, so that the refusal below is tested on a player who really is in
    // one.
    ASSERT_EQ(client.last<p41::sc_41000>().team_info().user_list(0).is_leader(), 1) << "leads a team";
    EXPECT_EQ(client.ask<p30::sc_30102>(30102).ret(), 13);
    EXPECT_NE(demo.mapId, BATTLE_MAP);
}

TEST_F(PracticeGuildBattle, TheEntryPutsThePlayerAmongTheResidentsAndTheKingsGuards) {
    enter();
    EXPECT_EQ(demo.mapId, BATTLE_MAP);
    EXPECT_EQ(client.last<p11::sc_11008>().x(), 160) << "the league's safe zone";
    EXPECT_EQ(client.last<p30::sc_30103>().num(), 1) << "星岚's count of members put off the map";
    client.send(11001);
    // People and monsters are read after the request that a client sends to show its map, not from
    // the entry's answer.
    const auto& people = client.last<p11::sc_11002>();
    int enemies = 0;
    int protectedOrFighting = 0;
    for (const auto& user : people.user_list()) {
        enemies += user.guild() == KING ? 1 : 0;
        protectedOrFighting += user.status() != 0 ? 1 : 0;
    }
    EXPECT_EQ(enemies, 1);
    EXPECT_EQ(protectedOrFighting, 2);
    EXPECT_EQ(client.last<p11::sc_11010>().monster_list_size(), 3);

    client.send(30107);
    EXPECT_NE(demo.mapId, BATTLE_MAP) << "leaving sends him back to town";
}

TEST_F(PracticeGuildBattle, AChallengeIsRefusedOffTheMapAgainstAFriendAndAGuardOfHisOwnKing) {
    // Has to come before the entry: the same man could be challenged once the player is on the
    // map.
    EXPECT_EQ(client.ask<p30::sc_30104>(30104, "user_id " + text(resident(KING).id)).ret(), 8) << "not on the map";
    enter();
    EXPECT_EQ(client.ask<p30::sc_30104>(30104, "user_id " + text(resident(2).id)).ret(), 12) << "a league ally";
    EXPECT_EQ(client.ask<p30::sc_30104>(30104, "monster_id: 9").ret(), 7);
    // Changes the king in mid-battle. The guards now belong to the player's own guild, so the
    // challenge is refused as one against an ally, with the same code 12.
    guild::guildsOf(world).kingId = guild::guildOf(demo)->id;
    EXPECT_EQ(client.ask<p30::sc_30104>(30104, "monster_id: 1").ret(), 12) << "his own guards";
}

// Each loss costs 10 and protects for 10 s; at 0 the player is put off the map and must buy score to return.
TEST_F(PracticeGuildBattle, LossesCostScoreUntilThePlayerIsPutOffTheMapAndBuysHisWayBack) {
    enter();
    EXPECT_EQ(myScore(), 50);
    loseAFight();
    EXPECT_EQ(client.last<p30::sc_30110>().delta(), -10);
    const auto& protection = client.last<p30::sc_30105>();
    EXPECT_EQ(protection.time(), world.now() + 10);
    EXPECT_EQ(protection.out(), 0);
    EXPECT_EQ(myScore(), 40);
    // Four more losses take 40 down to 0. They follow without waiting out the 10 s, so his
    // protection does not keep him from challenging others.
    for (int loss = 0; loss < 4; ++loss) loseAFight();
    EXPECT_EQ(client.last<p30::sc_30105>().out(), 1);
    EXPECT_NE(demo.mapId, BATTLE_MAP);
    EXPECT_EQ(client.last<p30::sc_30103>().num(), 2) << "he counts for his guild's buff";

    const auto& refused = client.ask<p30::sc_30102>(30102);
    EXPECT_EQ(refused.ret(), 3);
    EXPECT_EQ(refused.buy_times(), 0) << "none bought yet, so the client offers one";
    // Empties the purse so that the purchase fails for want of crystals and not for another
    // reason.
    ASSERT_TRUE(take(demo, BOUND_CRYSTAL, countOf(demo, BOUND_CRYSTAL)));
    EXPECT_EQ(client.ask<p30::sc_30108>(30108).ret(), 10);
    give(demo, BOUND_CRYSTAL, 100);
    EXPECT_EQ(client.ask<p30::sc_30108>(30108).ret(), 0);
    // He has used his one purchase by now, yet the answer is 9 and not 11: remaining score is
    // checked before the limit on purchases.
    EXPECT_EQ(client.ask<p30::sc_30108>(30108).ret(), 9) << "no need while he has score";
    enter();
    EXPECT_EQ(myScore(), 30) << "a leader's purchase";

    // The 30 bought last three losses at 10 each, which brings him back to 0 and lets the limit
    // itself answer.
    for (int loss = 0; loss < 3; ++loss) loseAFight();
    EXPECT_EQ(client.last<p30::sc_30105>().out(), 1);
    EXPECT_EQ(client.last<p30::sc_30105>().buy_times(), 1);
    EXPECT_EQ(client.ask<p30::sc_30108>(30108).ret(), 11) << "one purchase a battle";
}

TEST_F(PracticeGuildBattle, ScoreListsComeOnlyWhenTheirStampsHaveChanged) {
    // Stamps of 0 say that the client holds nothing yet, so the king, the guilds and the players
    // all come.
    const auto first = client.ask<p30::sc_30106>(30106, "time: 0 self_time: 0");
    EXPECT_EQ(first.king().id(), KING);
    EXPECT_GT(first.league_size(), 0);
    EXPECT_GT(first.users_size(), 0);
    for (const auto& guild : first.league()) EXPECT_NE(guild.name(), "晨星小筑") << "a guild below level 3";
    // Both stamps go back unchanged, one for the guilds' list and one for the player's own guild.
    const std::string stamps =
        "time: " + std::to_string(first.time()) + " self_time: " + std::to_string(first.self_time());
    const auto& again = client.ask<p30::sc_30106>(30106, stamps);
    EXPECT_EQ(again.league_size(), 0);
    EXPECT_EQ(again.users_size(), 0);
    EXPECT_FALSE(again.has_king());
}

TEST_F(PracticeGuildBattle, AtItsEndTheBestGuildIsCrownedAndTheMapEmpties) {
    enter();
    // Kept as a copy, since its times are still needed after the client forgets its messages.
    const p30::sc_30101 running = client.ask<p30::sc_30101>(30101);
    ASSERT_EQ(running.flag(), 1);
    EXPECT_EQ(running.end_time() - running.start_time(), 30 * 60);
    client.forget();
    clock.advance(running.end_time() - world.now());
    server.poll();
    client.settle();
    EXPECT_EQ(client.last<p30::sc_30101>().flag(), 0) << "pushed at the end";
    EXPECT_NE(demo.mapId, BATTLE_MAP);
    EXPECT_NE(guild::guildsOf(world).kingId, KING) << "the highest total wins, which the old king had not";
    // The week is counted from the start, not from the end.
    EXPECT_EQ(client.last<p30::sc_30101>().start_time(), running.start_time() + 7 * World::SECONDS_A_DAY);
    // The clock stands at the end, 30 minutes after the start, so a week less those 30 minutes
    // lands exactly on the next start.
    clock.advance(7 * World::SECONDS_A_DAY - 30 * 60);
    server.poll();
    client.settle();
    EXPECT_EQ(client.last<p30::sc_30101>().flag(), 1) << "and a week after its start";
}

TEST_F(PracticeGuildBattle, ThePastKingsAreGuildsOfThisWorldAndTheLastIsTheKing) {
    const auto& history = client.ask<p30::sc_30109>(30109).history_list();
    ASSERT_EQ(history.size(), 3);
    const guild::Guilds& guilds = guild::guildsOf(world);
    // The newest king comes first in the list.
    EXPECT_EQ(history[0].name(), guilds.byId.at(guilds.kingId).name);
    for (const auto& entry : history) {
        EXPECT_TRUE(std::ranges::any_of(guilds.byId, [&](const auto& each) {
            return each.second.name == entry.name();
        })) << entry.name();
    }
    // No guild has this id, so the list falls back to the first guild in byId instead of failing.
    guild::guildsOf(world).kingId = 999;
    EXPECT_EQ(client.ask<p30::sc_30109>(30109).history_list(0).name(), guilds.byId.begin()->second.name)
        << "a king since dissolved";
}

// Runs that compare what the client holds keep every timed activity closed: no times, no entry, no news at its hours.
TEST_F(PracticeGuildBattle, KeptClosedItHasNoTimesLetsNobodyInAndSaysNothing) {
    // The fixture has already brought the battle forward, so this also shows that closing
    // overrides a battle under way.
    keepActivitiesClosed(world);
    const auto& closed = client.ask<p30::sc_30101>(30101);
    EXPECT_EQ(closed.flag(), 0);
    // The times must be absent, not merely 0.
    EXPECT_FALSE(closed.has_start_time() || closed.has_end_time());
    EXPECT_EQ(client.ask<p30::sc_30102>(30102).ret(), 4);
    for (int day = 0; day < 2; ++day) {
        // Also clears the answer to the question above, which has the same type as the pushes
        // being looked for.
        client.forget();
        clock.advance(12 * 3600);
        client.settle();
        EXPECT_TRUE(client.all<p30::sc_30101>().empty()) << "nothing pushed at midnight or noon";
    }
    EXPECT_EQ(client.ask<p30::sc_30102>(30102).ret(), 4);
}

}  // namespace
}  // namespace practice
