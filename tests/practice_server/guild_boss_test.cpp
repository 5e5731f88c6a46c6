#include <cstdlib>

#include "practice_fixture.h"
#include "practice_server/features.h"
#include "protocol/p11.pb.h"
#include "protocol/p13.pb.h"
#include "protocol/p30.pb.h"

namespace practice {
namespace {

constexpr int FIRST_MAP = 885036;
constexpr int SECOND_MAP = 885037;

class PracticeGuildBoss : public PracticeTest {
protected:
    /// The boss comes on the hour, two minutes after the world starts.
    PracticeGuildBoss() {
        clock.advance(world.todayAt(19) - world.now());
        client.settle();
    }

    /// Enters the first stage and shows its map, as the client does.
    p11::sc_11010 enterFirstStage() {
        EXPECT_EQ(client.ask<p30::sc_30305>(30305).ShortDebugString(), "result: 0 cur_stage: 1");
        EXPECT_EQ(demo.mapId, FIRST_MAP);
        client.forget();
        client.send(11001);
        return client.last<p11::sc_11010>();
    }
    /// Fights the monster, and reports the battle's end.
    void fight(int monsterId, bool win) {
        EXPECT_EQ(client.ask<p30::sc_30307>(30307, "monster_id: " + std::to_string(monsterId)).result(), 0);
        client.forget();
        client.send(13002, win ? "result: 1 star: 3" : "result: 0");
        client.settle();
    }
    void waitForTheResidents() {
        for (int tick = 0; tick < 120; ++tick) {
            clock.advance(5);
            client.settle();
            const auto kills = client.all<p30::sc_30304>();
            if (!kills.empty() && kills.back()->union_kill_all_num() >= 150) return;
        }
    }

    Player& demo = client.signIn("demo");
};

// Open from :00 to :30 of each hour, and announced from :55; the sign-in at seven finds it open.
TEST_F(PracticeGuildBoss, RunsTheFirstHalfOfEachHourAndIsAnnouncedBeforeIt) {
    const auto& times = client.ask<p30::sc_30302>(30302);
    EXPECT_EQ(times.act_state(), 1);
    EXPECT_EQ(times.act_open_time(), world.todayAt(19));
    EXPECT_EQ(times.act_close_time(), world.todayAt(19, 30));

    client.forget();
    clock.advance(30 * 60 + 5);
    client.settle();
    ASSERT_FALSE(client.all<p30::sc_30303>().empty());
    EXPECT_EQ(client.last<p30::sc_30303>().act_state(), 0);
    EXPECT_EQ(client.ask<p30::sc_30302>(30302).act_open_time(), world.todayAt(20));
    EXPECT_EQ(client.ask<p30::sc_30305>(30305).result(), 42);
    clock.advance(25 * 60);
    client.settle();
    EXPECT_EQ(client.last<p30::sc_30303>().act_state(), 2);
}

// Kept closed, it ends the hour's run and neither opens nor is announced again, and its times give nothing to await.
TEST_F(PracticeGuildBoss, KeptClosedItIsNeitherOpenNorAnnounced) {
    keepActivitiesClosed(world);
    client.forget();  // the opening on the hour, before
    for (int hour = 0; hour < 2; ++hour) {
        clock.advance(3600);
        client.settle();
    }
    for (const auto* news : client.all<p30::sc_30303>()) EXPECT_EQ(news->act_state(), 0);
    const auto& times = client.ask<p30::sc_30302>(30302);
    EXPECT_EQ(times.act_state(), 0);
    EXPECT_FALSE(times.has_act_open_time() || times.has_act_before_broadcast_time());
    EXPECT_EQ(client.ask<p30::sc_30305>(30305).result(), 42);
}

TEST_F(PracticeGuildBoss, OnlyMembersOfAGuildOfLevelThreeComeIn) {
    TestClient& other = connect();
    other.signIn("boss_newcomer");
    EXPECT_EQ(other.ask<p30::sc_30305>(30305).result(), 45);
}

// Kills of the player and of the guild's residents open the way on at 150; it leads to the bosses one by one.
TEST_F(PracticeGuildBoss, TheGuildKillsOpenTheWayToTheBossesOneAfterAnother) {
    const auto monsters = enterFirstStage();
    ASSERT_EQ(monsters.monster_list_size(), 6);
    const int first = monsters.monster_list(0).monster_id();
    ASSERT_EQ(monsters.monster_list(0).template_id(), 1);
    const int64_t gold = demo.purse[GOLD], contribution = demo.purse[GUILD_CONTRIBUTION];
    fight(first, true);
    EXPECT_EQ(demo.purse[GOLD] - gold, 2000) << "the pay that the rules' table lists for the 沙虫";
    EXPECT_EQ(demo.purse[GUILD_CONTRIBUTION] - contribution, 10);
    EXPECT_EQ(client.last<p30::sc_30308>().self_kill_num(), 1);
    EXPECT_EQ(client.last<p30::sc_30311>().monster_ids(0), first);
    EXPECT_EQ(client.last<p30::sc_30310>().result(), 1);
    // The winner stands where he fought: the monster comes back there only once he has walked off.
    const int spot = monsters.monster_list(0).pos_x();
    client.send(11006, "map_id: " + std::to_string(FIRST_MAP) + " x: " + std::to_string(spot));
    client.forget();
    clock.advance(12);
    client.settle();
    EXPECT_TRUE(client.all<p11::sc_11010>().empty()) << "not on the player";
    client.send(11006, "map_id: " + std::to_string(FIRST_MAP) + " x: " + std::to_string(spot + 400));
    clock.advance(6);
    client.settle();
    ASSERT_FALSE(client.all<p11::sc_11010>().empty());
    const auto& back = client.last<p11::sc_11010>().monster_list();
    EXPECT_EQ(back.rbegin()->pos_x(), spot) << "back at its place";

    const int elite = monsters.monster_list(2).monster_id();
    fight(elite, false);
    const auto& lost = client.last<p30::sc_30310>();
    EXPECT_EQ(lost.result(), 2);
    EXPECT_EQ(lost.active_time(), world.now() + 10);
    EXPECT_EQ(client.ask<p30::sc_30307>(30307, "monster_id: " + std::to_string(elite)).result(), 43);
    EXPECT_EQ(client.ask<p30::sc_30307>(30307, "monster_id: 999").result(), 43) << "the wait comes first";

    client.forget();
    waitForTheResidents();
    const auto lists = client.all<p11::sc_11010>();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back()->monster_list(0).template_id(), 18) << "the way on";

    EXPECT_EQ(client.ask<p30::sc_30305>(30305).ShortDebugString(), "result: 0 cur_stage: 2");
    EXPECT_EQ(demo.mapId, SECOND_MAP);
    client.forget();
    client.send(11001);
    EXPECT_EQ(client.last<p30::sc_30309>().boss_info_size(), 7);
    const auto boss = client.last<p11::sc_11010>().monster_list(0);
    EXPECT_EQ(boss.template_id(), 11);
    EXPECT_EQ(client.ask<p30::sc_30307>(30307, "monster_id: 201").result(), 44) << "the next boss waits its turn";
    fight(boss.monster_id(), true);
    EXPECT_EQ(client.last<p30::sc_30309>().boss_info(0).num(), 1);
    const auto next = client.last<p11::sc_11010>().monster_list(0);
    EXPECT_EQ(next.template_id(), 12);
    EXPECT_GE(std::abs(next.pos_x() - boss.pos_x()), 300) << "not where the last one fell, by its winner";

    client.ask<p30::sc_30306>(30306);
    EXPECT_EQ(demo.mapId, Player::FIRST_TOWN);
}

}  // namespace
}  // namespace practice
