#include <algorithm>

#include "practice_server/features/guild_world.h"
#include "practice_server/practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "protocol/p23.pb.h"
#include "tables/t_arena_table.h"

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

// The client adds the bought challenge to what it shows on the answer: arena data sent before it would count it twice.
// The band whose reward waits for the veteran is the one his cups stand in, as the screen that offers it says he has
// just reached it.
TEST_F(PracticeArena, TheVeteransWaitingBandIsTheOneHisCupsStandIn) {
    client.signIn("demo");
    const p23::sc_23001 data = client.ask<p23::sc_23001>(23001);
    ASSERT_EQ(data.cup_awards_size(), 1);
    const auto* band = world.data.find(&tables::Arena::id, data.cup_awards(0).cup_id());
    ASSERT_TRUE(band);
    EXPECT_LE(band->min_score, data.score());
    for (const auto* other : world.data.all<tables::Arena>()) {
        if (other->min_score <= data.score()) EXPECT_LE(other->min_score, band->min_score) << other->name;
    }
}

TEST_F(PracticeArena, ABoughtChallengesArenaDataFollowsItsAnswer) {
    Player& player = client.signIn("buyer");
    player.purse[BOUND_CRYSTAL] = 100;
    ASSERT_EQ(client.ask<p23::sc_23003>(23003).result(), 0);
    const auto arrived = client.arrivedIds();
    const auto answer = std::ranges::find(arrived, 23003);
    ASSERT_NE(std::ranges::find(answer, arrived.end(), 23001), arrived.end())
        << "the arena data comes after the answer";
    EXPECT_EQ(std::ranges::find(arrived.begin(), answer, 23001), answer) << "and not before it";
    EXPECT_EQ(client.last<p23::sc_23001>().challage_cnt(), 6);
}

// The record of a win over a guard names the guard, in the colour of his name on the opponent's cell.
TEST_F(PracticeArena, ARecordOfAGuardNamesTheGuardAsHisCellShowedHim) {
    client.signIn("climber");
    const auto enemies = client.ask<p23::sc_23001>(23001).enemys();
    const auto guard = std::ranges::find_if(enemies, [](const p23::Enemy& enemy) { return enemy.is_robot() != 0; });
    ASSERT_NE(guard, enemies.end());
    const std::string target = "user_id { high: " + std::to_string(guard->user_id().high()) +
                               " low: " + std::to_string(guard->user_id().low()) +
                               " } pos: " + std::to_string(guard->pos());
    ASSERT_EQ(client.ask<p23::sc_23002>(23002, target).result(), 0);
    client.send(13002, "result: 1 star: 3");
    const auto& record = client.ask<p23::sc_23006>(23006).reports(0);
    EXPECT_EQ(record.enemy_name(), guard->name());
    EXPECT_EQ(record.enemy_quality(), guard->quality());
    EXPECT_EQ(gm::Id64::from(record.enemy_id()), gm::Id64::from(guard->user_id()));
}

TEST_F(PracticeArena, EachRankedPlayerShowsHisOwnGuildOrNone) {
    client.signIn("demo");
    int inGuilds = 0;
    for (const auto* band : world.data.all<tables::Arena>()) {
        for (const auto& row : client.ask<p23::sc_23010>(23010, "score: " + std::to_string(band->min_score)).ranks()) {
            Player* ranked = world.findPlayer(gm::Id64::from(row.user_id()));
            ASSERT_NE(ranked, nullptr);
            const guild::Guild* guild = guild::guildOf(*ranked);
            EXPECT_EQ(row.guild_name(), guild ? guild->name : "") << ranked->name;
            EXPECT_EQ(row.guild_short_name(), guild ? guild->shortName : "");
            EXPECT_EQ(row.guild_badge(), guild ? guild->iconId : 0);
            inGuilds += guild ? 1 : 0;
        }
    }
    EXPECT_GT(inGuilds, 0);
}

}  // namespace
}  // namespace practice
