/*
 * Plays small clients against a practice server and checks how a connection becomes a player and
 * what the world then does for him. A test signs in, sends messages by number with a body in
 * protobuf text form, and reads the newest answer of a type or the ids that have arrived. The
 * tests move the clock themselves and poll the server for work that has fallen due. Where one
 * client's act reaches another, the receiver is settled before its messages are read.
 */
#include <gmock/gmock.h>

#include "practice_server/features/guild_world.h"
#include "practice_server/practice_fixture.h"
#include "practice_server/rules/progress.h"
#include "protocol/catalogue.h"
#include "protocol/p10.pb.h"
#include "protocol/p11.pb.h"
#include "protocol/p15.pb.h"

namespace practice {
namespace {

using namespace testing;
using Sessions = PracticeTest;

TEST_F(Sessions, ANewAccountCreatesARoleAndGetsItsRecordFirst) {
    client.signIn("ada");
    const auto& record = client.last<p10::sc_10007>();
    EXPECT_EQ(record.nick_name(), "ada");
    EXPECT_EQ(record.sex(), 2);
    EXPECT_EQ(record.lev(), 1);
    EXPECT_EQ(record.server_now(), static_cast<int64_t>(clock.now())) << "the clock that the player lives by";
    EXPECT_GT(record.attribute().hp(), 0);
    EXPECT_EQ(client.arrivedIds().front(), 10007);
    EXPECT_THAT(client.arrivedIds(), IsSupersetOf({12003, 12005, 14000, 14011, 17000, 17017, 16001, 10009, 39000}));
}

TEST_F(Sessions, ANameOrRoleOfAnotherIsRefused) {
    const Player& ada = client.signIn("ada");
    TestClient& other = connect();
    // This connection has named no account yet, so 10002 is refused. 10001 then names eve, and the
    // names tried below are for her role.
    EXPECT_NE(other.ask<p10::sc_10012>(10002).errcode(), 0);
    other.send(10001, "user_name: 'eve'");
    EXPECT_NE(other.ask<p10::sc_10005>(10004, "nick_name: 'ada'").code(), 0);
    EXPECT_NE(other.ask<p10::sc_10005>(10004, "nick_name: ''").code(), 0);
    const std::string& guildMate = guild::guildsOf(world).byId.begin()->second.members.back().nick;
    EXPECT_NE(other.ask<p10::sc_10005>(10004, "nick_name: '" + guildMate + "'").code(), 0) << "a made-up member's";
    EXPECT_EQ(other.ask<p10::sc_10005>(10004, "nick_name: 'eve'").code(), 0);
    // The id is a real role's, but it belongs to ada's account and is refused on eve's connection.
    EXPECT_NE(other.ask<p10::sc_10012>(10006, "user_id " + text(ada.id)).errcode(), 0);
}

TEST_F(Sessions, ASecondSignInTakesOverTheRole) {
    const Player& first = client.signIn("ada");
    const Player& second = connect().signIn("ada");
    // The close is caused by the other connection, so the first client has to settle before it
    // knows of it.
    client.settle();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(client.isClosed());
    EXPECT_TRUE(second.isOnline());
}

TEST_F(Sessions, BadPacketsAreNotedAndTheNextIsHandled) {
    expectsProblems = true;
    client.signIn("ada");
    client.forget();
    // The lengths are passed because the literals start with a zero byte: built from the pointer
    // alone, the strings would be empty.
    const std::string unknownId("\0\3\0\xFF\xFF", 5);
    const std::string brokenBody("\0\4\0\x36\xB3\xFF", 6);
    const std::string withoutHandler("\0\3\0\x3A\x9D", 5);
    const std::string timeRequest("\0\3\0\x27\x1B", 5);
    // One byte at a time, so the server has to piece the packets together. The good request comes
    // last: its answer 10011 shows that the server still found where the three bad ones end.
    for (const char byte : unknownId + brokenBody + withoutHandler + timeRequest) client.sendBytes({&byte, 1});
    client.settle();
    EXPECT_THAT(client.arrivedIds(), ElementsAre(10011));
    EXPECT_THAT(world.problems(), ElementsAre(HasSubstr("65535"), HasSubstr("14003"), HasSubstr("15005")));

    // This one costs the connection, where the three bad packets above cost a noted problem each.
    client.sendBytes(std::string("\0\2\0\0", 4));
    client.settle();
    EXPECT_TRUE(client.isClosed());
}

TEST_F(Sessions, AFeatureReplacesADefaultButNotAnotherFeature) {
    expectsProblems = true;
    // Four handlers compete for one message. A default gives way to the feature whether it is
    // registered before or after it; of two features the first stays, and the second is the one
    // problem noted.
    std::string answeredBy;
    world.onByDefault<p15::cs_15005>([&](Player&, const auto&) { answeredBy = "early default"; });
    world.on<p15::cs_15005>([&](Player&, const auto&) { answeredBy = "feature"; });
    world.onByDefault<p15::cs_15005>([&](Player&, const auto&) { answeredBy = "late default"; });
    world.on<p15::cs_15005>([&](Player&, const auto&) { answeredBy = "rival"; });
    client.signIn("ada");
    client.send(15005);
    EXPECT_EQ(answeredBy, "feature");
    EXPECT_THAT(world.problems(), ElementsAre("cs_15005 is registered twice"));
}

TEST_F(Sessions, EveryOpeningRequestIsAnswered) {
    client.signIn("demo");
    for (const int id :
         {10011, 10017, 12300, 14100, 14110, 14112, 17023, 17102, 19000, 21001, 22100, 23001, 24001, 25003, 30005,
          30020, 30101, 30302, 32000, 32020, 33000, 33107, 36203, 36204, 36410, 38000, 39100, 40001, 40100, 41000}) {
        // Without this, an id that came at sign-in or with an earlier answer could satisfy the
        // check below.
        client.forget();
        client.send(id);
        EXPECT_THAT(client.arrivedIds(), Contains(id));
    }
}

TEST_F(Sessions, NoEmptyRequestStopsTheServerOrReachesForARunningClient) {
    expectsProblems = true;
    client.signIn("demo");
    for (const int id : gm::Catalogue::ids(gm::Catalogue::Direction::ToServer)) client.send(id);
    EXPECT_FALSE(client.isClosed());
    EXPECT_THAT(world.problems(), Each(Not(HasSubstr("its owner does not exist"))));
}

TEST_F(Sessions, ANewDayBeginsAtLocalMidnight) {
    struct Visits {
        int count = 0;
    };
    Player& player = client.signIn("ada");
    // Two separate objects of one type: state keeps its Visits across days, today starts a new one
    // with the day.
    player.state<Visits>().count = player.today<Visits>().count = 1;
    countToday(player, DailyCounter::StageEntries, 20101, 2);

    // advance takes a span, not a time of day: from the fixture's start at 18:58 it is 5 h 1 min,
    // or 18060 seconds. The date is still the same, so the count must stay 2.
    clock.advance(world.todayAt(23, 59) - world.now());
    client.send(10010);
    EXPECT_EQ(countedToday(player, DailyCounter::StageEntries, 20101), 2);

    clock.advance(60);
    const auto& counters = client.ask<p10::sc_10009>(10010);
    // The counter's row stays in the answer with the value 0 and does not vanish.
    ASSERT_EQ(counters.info_size(), 1);
    EXPECT_EQ(counters.info(0).value(), 0);
    EXPECT_EQ(player.today<Visits>().count, 0);
    EXPECT_EQ(player.state<Visits>().count, 1);
}

// A client that does not ask for the new day at midnight has it all the same.
TEST_F(Sessions, TheWorldTurnsTheDayOfThoseSignedInAtItsMidnight) {
    Player& player = client.signIn("ada");
    countToday(player, DailyCounter::StageEntries, 20101, 2);
    clock.advance(world.todayAt(23, 59) + 59 - world.now());
    server.poll();
    // Drops what came up to 23:59:59, so that a 10009 found below stems from the step over
    // midnight.
    client.forget();
    clock.advance(1);
    server.poll();
    client.settle();
    EXPECT_FALSE(client.all<p10::sc_10009>().empty()) << "the day's counters, unasked";
    EXPECT_EQ(countedToday(player, DailyCounter::StageEntries, 20101), 0);
}

TEST_F(Sessions, TimedWorkRunsOnceWhenDue) {
    int runs = 0;
    world.after(5, [&] { ++runs; });
    // The polls fall at 3, 6 and 9 seconds: too early for the 5, past them, and once more to show
    // that the work is not repeated.
    for (const int expected : {0, 1, 1}) {
        clock.advance(3);
        server.poll();
        EXPECT_EQ(runs, expected);
    }
}

TEST_F(Sessions, TwoPlayersSeeEachOtherArriveWalkAndLeave) {
    client.signIn("ada");
    EXPECT_EQ(client.ask<p11::sc_11008>(11007).map_id(), 710001);
    TestClient& other = connect();
    const Player& eve = other.signIn("eve");
    other.send(11007);
    ASSERT_EQ(other.ask<p11::sc_11002>(11001).user_list_size(), 1);
    EXPECT_EQ(other.last<p11::sc_11002>().user_list(0).nick_name(), "ada");

    // The first step stays on ada's map and reaches her. The second names a map that eve has not
    // entered, and ada's last 11009 still reads 700.
    other.send(11006, "map_id: 710001 x: 700");
    other.send(11006, "map_id: 710002 x: 5");
    EXPECT_EQ(other.ask<p11::sc_11008>(11013, "map_id: 710002 x: 1727").x(), 1527)
        << "out of the gate, towards the middle";
    other.send(11006, "map_id: 710002 x: 900");
    client.settle();
    EXPECT_EQ(client.last<p11::sc_11002>().user_list(0).nick_name(), "eve");
    EXPECT_EQ(client.last<p11::sc_11009>().x(), 700);
    EXPECT_EQ(Id64::from(client.last<p11::sc_11003>().user_ids(0)), eve.id);

    // The role outlives its connection: signed in again, eve stands where she walked last, on
    // 710002 at 900.
    server.dropConnections();
    TestClient& again = connect();
    again.signIn("eve");
    EXPECT_EQ(again.ask<p11::sc_11008>(11007).map_id(), 710002);
    EXPECT_EQ(again.last<p11::sc_11008>().x(), 900);
}

}  // namespace
}  // namespace practice
