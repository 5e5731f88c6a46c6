#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>

#include "practice_server/practice_fixture.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/roles.h"
#include "protocol/p13.pb.h"
#include "protocol/p22.pb.h"
#include "protocol/p25.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p36.pb.h"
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

// At the start the last report tells of the boss that the residents fought the evening before, and which stood.
TEST_F(Activities, TheFirstEveningsLastReportTellsOfTheResidentsFight) {
    client.signIn("demo");
    EXPECT_EQ(client.ask<p22::sc_22000>(22000, "boss_id: 1").state(), 2);
    const auto& last = client.ask<p22::sc_22008>(22008, "boss_id: 1");
    EXPECT_EQ(last.cost_time(), 0) << "not killed";
    EXPECT_GT(last.all_damage(), 0);
    EXPECT_GT(last.rank_award_size(), 3);
    EXPECT_EQ(client.ask<p22::sc_22009>(22009, "boss_id: 1").rank_award_size(), 0) << "nobody has fought yet";
}

// A resident deals the boss what a player of his power deals in a fight, a fight in about 45 seconds, and only one of
// its level fights it.
TEST_F(Activities, TheResidentsFightTheBossByTheirPower) {
    client.signIn("demo");
    runUntil(19, 10);
    const auto ranks = client.ask<p22::sc_22009>(22009, "boss_id: 1").rank_award();
    ASSERT_GT(ranks.size(), 3);
    std::map<std::string, int> powers;
    for (Player* resident : residents(world)) powers[resident->name] = teamPower(*resident);
    for (const auto& entry : ranks) {
        SCOPED_TRACE(entry.name());
        const Player* resident = world.findByName(entry.name());
        ASSERT_TRUE(resident);
        EXPECT_GE(resident->level(), 50) << "the boss's map is for level 50 and more";
        const int power = powers.at(entry.name());
        const int fightsInTenMinutes = 10 * 60 / 45;
        EXPECT_LT(entry.damage(), power * fightsInTenMinutes * 2) << "no more than his power's share a fight";
    }
}

// A resident strikes as a player does: once at the end of a fight, and again only after his revival's 30 seconds and
// another fight; and the boss's health is always what the ranking's blows have left of it.
TEST_F(Activities, AResidentStrikesOnceAFightAndAgainOnlyAfterHisRevival) {
    client.signIn("demo");
    runUntil(19, 0);
    std::map<std::string, std::pair<int, int>> last;  // by name: damage, when it last grew
    std::map<std::string, int> blows;
    for (int seconds = 0; seconds < 10 * 60; seconds += 5) {
        runFor(5);
        const auto ranking = client.ask<p22::sc_22009>(22009, "boss_id: 1");
        int dealt = 0;
        for (const auto& entry : ranking.rank_award()) {
            SCOPED_TRACE(fmt::format("{} at {} s", entry.name(), seconds));
            dealt += entry.damage();
            auto& [damage, at] = last[entry.name()];
            if (entry.damage() == damage) continue;
            if (damage > 0) EXPECT_GE(seconds - at, 30 + 5) << "the revival's wait and a fight between two blows";
            damage = entry.damage();
            at = seconds;
            ++blows[entry.name()];
        }
        const auto& state = client.ask<p22::sc_22000>(22000, "boss_id: 1");
        ASSERT_EQ(state.maxhp() - state.hp(), dealt) << "at " << seconds << " s";
    }
    ASSERT_GT(blows.size(), 3u);
    for (const auto& [name, count] : blows) EXPECT_GE(count, 10) << name << " fights on, a fight in about 45 s";
}

// Whoever fights the boss or stands in the mine war is about: the friend list shows him online, not gone these hours.
TEST_F(Activities, TheResidentsOfTheEveningsActivitiesShowAsOnline) {
    Player& player = client.signIn("demo");
    for (Player* resident : residents(world)) makeFriends(player, *resident);
    const auto isOnline = [&](const std::string& name) {
        const auto friends = client.ask<p25::sc_25001>(25001);
        const auto found = std::ranges::find(friends.friend_list(), name, &p25::FriendList::player_nick);
        return found != friends.friend_list().end() && found->leave_time() == 0;
    };
    const auto expectOnline = [&](const auto& entries, const char* where) {
        ASSERT_GT(entries.size(), 3) << where;
        for (const auto& entry : entries) EXPECT_TRUE(isOnline(entry.name())) << entry.name() << where;
    };
    EXPECT_TRUE(std::ranges::any_of(residents(world), [&](Player* each) {
        return each->level() >= 50 && !isOnline(each->name);
    })) << "some of the boss's level are away before the evening";
    runUntil(19, 10);
    const auto boss = client.ask<p22::sc_22009>(22009, "boss_id: 1");
    expectOnline(boss.rank_award(), " fights the boss");
    runUntil(19, 31);
    const auto war = client.ask<p22::sc_22107>(22107);
    expectOnline(war.ranks(), " stands in the mine war");
}

// The boss map's panel says the player's place above the rows of the ranking: the two come together, at each of the
// panel's asks and after his own fight while his panel shows the rows, so that they always agree.
struct BossRanking : Activities {
    int placeIn(const p22::sc_22009& ranking) {
        const auto& rows = ranking.rank_award();
        const auto found = std::ranges::find(rows, player.name, &p22::user_damage::name);
        return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
    }
    void fight(int damage) {
        ASSERT_EQ(client.ask<p22::sc_22004>(22004, "boss_id: 1").ret(), 0);
        const auto& units = client.last<p13::sc_13001>().unit_list();
        const auto boss = std::ranges::find_if(units, [](const auto& unit) { return unit.camp() != 1; });
        ASSERT_NE(boss, units.end());
        client.send(13002, fmt::format("result: 2 round_info {{ action_list {{ detail_list {{ action: 2 id: {} "
                                       "para1: -{} }} }} }}",
                                       boss->id(), damage));
        client.settle();
    }

    Player& player = client.signIn("demo");
};

TEST_F(BossRanking, ThePlaceComesWithTheRowsAtEachAskAndAfterTheOwnFight) {
    runUntil(19, 5);
    ASSERT_EQ(client.ask<p22::sc_22001>(22001, "boss_id: 1").result(), 0);
    const auto before = client.ask<p22::sc_22009>(22009, "boss_id: 1");
    ASSERT_GT(before.rank_award_size(), 2);
    client.forget();
    fight(before.rank_award(0).damage() + 1);
    ASSERT_FALSE(client.all<p22::sc_22009>().empty()) << "the rows, unasked";
    EXPECT_EQ(placeIn(client.last<p22::sc_22009>()), 1);
    EXPECT_EQ(client.last<p22::sc_22003>().rank(), 1);

    client.forget();
    runFor(3 * 60);  // the residents deal their blows, and pass him
    EXPECT_TRUE(client.all<p22::sc_22003>().empty()) << "no place that the rows shown do not say yet";
    const int place = placeIn(client.ask<p22::sc_22009>(22009, "boss_id: 1"));
    EXPECT_GT(place, 1) << "the residents passed him";
    EXPECT_EQ(client.last<p22::sc_22003>().rank(), place) << "the place with the rows";

    runFor(60);  // the panel hidden: no ask
    client.forget();
    fight(1);
    EXPECT_TRUE(client.all<p22::sc_22009>().empty()) << "no rows to a panel that does not show them";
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

// The contest's level and power days and the rank lists of those figures are one ranking of one world.
TEST_F(Activities, TheOpeningContestStandsEveryoneWhereTheRankListsDo) {
    client.signIn("demo");
    for (const auto& [day, list] : {std::pair(1, 2), std::pair(3, 1)}) {
        SCOPED_TRACE(day);
        const auto contest = client.ask<p39::sc_39102>(39101, fmt::format("day: {}", day)).rank();
        const auto ranks = client.ask<p36::sc_36010>(36010, fmt::format("type: {}", list)).ranks();
        ASSERT_EQ(contest.size(), 12);
        ASSERT_GE(ranks.size(), contest.size());
        for (int place = 0; place < contest.size(); ++place) {
            const auto& row = ranks[place];
            EXPECT_EQ(contest[place].name(), row.user_name()) << "place " << place + 1;
            EXPECT_EQ(Id64::from(contest[place].id()), Id64::from(row.user_id()));
            EXPECT_EQ(contest[place].para1(), day == 1 ? row.level() : row.estimate());
        }
    }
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
