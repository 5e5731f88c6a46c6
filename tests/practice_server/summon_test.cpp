/*
 * Sends the requests of the altar, the free heroes, the line-up and the totems as a client does,
 * and checks the answers' codes against the player's state on the server. A test signs in first
 * and may then set the purse, level or hero limit directly on the `Player` it gets back, which
 * shows what later requests change. The requests within a test build on each other: a draw uses up
 * the free one, and a move or a cleared totem changes what the next request is told.
 */
#include <algorithm>

#include "practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "practice_server/rules/progress.h"
#include "protocol/p17.pb.h"
#include "protocol/p19.pb.h"
#include "protocol/p34.pb.h"
#include "protocol/p39.pb.h"

namespace practice {
namespace {

using PracticeSummons = PracticeTest;

TEST_F(PracticeSummons, TheFreeDrawComesFirstThenStonesAndCrystalsPay) {
    Player& player = client.signIn("demo");
    const auto heroes = player.heroes.size();
    EXPECT_TRUE(client.ask<p17::sc_17100>(17100, "altar_star: 1 summon_type: ST_ONCE").result());
    EXPECT_EQ(client.last<p17::sc_17102>().free_times(), 0);
    const auto arrived = client.arrivedIds();
    // Both searches find the first arrival of their id; a missing answer would leave the first one
    // at the end and fail the check.
    EXPECT_LT(std::ranges::find(arrived, 17100), std::ranges::find(arrived, 17102)) << "the answer comes first";
    const auto batch = client.ask<p17::sc_17100>(17100, "altar_star: 1 summon_type: ST_BATCH");
    ASSERT_TRUE(batch.result());
    // A batch splits its twelve results between two lists, goods in `items` and heroes in
    // `partners`, so only the sum is fixed.
    EXPECT_EQ(batch.items_size() + batch.partners_size(), 12);
    EXPECT_EQ(batch.partners(0).quality(), 4);
    // Counted from before the free draw, so the two new heroes are those of both draws together.
    EXPECT_EQ(player.heroes.size(), heroes + 2);
    EXPECT_EQ(client.ask<p17::sc_17100>(17100, "altar_star: 9 summon_type: ST_ONCE").fail_reason(), 4);
}

// The summoning lesson's draw is the day's free one; a second single draw on the lesson's task is priced as the result
// screen says, and refused when the purse falls short.
TEST_F(PracticeSummons, OnlyTheLessonsDrawIsFreeWhileItsTaskStands) {
    Player& player = client.signIn("pupil");
    while (player.level() < 9) addExperience(player, 1000);
    reachTask(player, 8);  // the first summoning task
    // Less than the price of 250, so the second draw can succeed only if it is wrongly free.
    player.purse[BOUND_CRYSTAL] = 150;
    const auto once = [&] { return client.ask<p17::sc_17100>(17100, "altar_star: 1 summon_type: ST_ONCE"); };
    ASSERT_TRUE(once().result());
    EXPECT_EQ(client.last<p17::sc_17102>().free_times(), 0);
    EXPECT_FALSE(once().result()) << "250 crystals, and 150 held";
    // A refused draw must leave the purse as it was.
    EXPECT_EQ(player.purse[BOUND_CRYSTAL], 150);
    // Exactly the price: the draw must accept a purse that just suffices, and the 0 left shows
    // that all 250 were taken.
    player.purse[BOUND_CRYSTAL] = 250;
    EXPECT_TRUE(once().result());
    EXPECT_EQ(player.purse[BOUND_CRYSTAL], 0);
}

TEST_F(PracticeSummons, ABatchFillsItsTwelveWithResultsThatTheDrawScreenShows) {
    constexpr int LEFT_OUT_OF_BATCHES = 302009;
    Player& player = client.signIn("demo");
    player.purse[BOUND_CRYSTAL] = 1'000'000;
    // With the large purse above, this keeps eight batches from being refused for want of crystals
    // or of room for heroes.
    player.heroLimit = 999;
    for (int draw = 0; draw < 8; ++draw) {
        const auto batch = client.ask<p17::sc_17100>(17100, "altar_star: 1 summon_type: ST_BATCH");
        ASSERT_TRUE(batch.result());
        // Only the goods are looked at; heroes come in `partners`. The cast matches the unsigned
        // `low`.
        for (const auto& item : batch.items()) EXPECT_NE(item.item_id().low(), uint32_t{LEFT_OUT_OF_BATCHES});
    }
}

TEST_F(PracticeSummons, AFreeHeroIsClaimedOnce) {
    client.signIn("demo");
    EXPECT_EQ(client.ask<p39::sc_39001>(39001, "id: 2").ret(), 0);
    // The same request again: 4 answers a hero already claimed, 3 below an id that cannot be
    // claimed.
    EXPECT_EQ(client.ask<p39::sc_39001>(39001, "id: 2").ret(), 4);
    EXPECT_EQ(client.ask<p39::sc_39001>(39001, "id: 99").ret(), 3);
}

TEST_F(PracticeSummons, TheProtagonistStaysOnTheLineUp) {
    client.signIn("demo");
    // Place 0 would take the protagonist off the board, which is refused with 5; a move to place
    // 11 is allowed.
    EXPECT_EQ(client.ask<p19::sc_19001>(19001, "id { high: 0 low: 0 } place: 0 style: 0").result(), 5);
    EXPECT_EQ(client.ask<p19::sc_19001>(19001, "id { high: 0 low: 0 } place: 11 style: 0").result(), 0);
}

/// A real server's codes: 3 a move that is not allowed, 6 the same place again.
TEST_F(PracticeSummons, AMoveOffTheBoardIsNotAllowedAndTheSamePlaceIsSaidSo) {
    client.signIn("demo");
    const struct {
        const char* move;
        int result;
    } cases[] = {
        {"id { high: 0 low: 0 } place: 4 style: 0", 3},  {"id { high: 0 low: 0 } place: 8 style: 0", 3},
        {"id { high: 0 low: 0 } place: 11 style: 9", 3}, {"id { high: 0 low: 0 } place: 11 style: 0", 0},
        {"id { high: 0 low: 0 } place: 11 style: 0", 6},
    };
    // The cases share one account and must run in this order: the fourth puts the protagonist on
    // place 11, and only then does the fifth, the same move, answer 6. The third names place 11
    // too, but its style 9 is refused, so it moves nothing.
    for (const auto& each : cases)
        EXPECT_EQ(client.ask<p19::sc_19001>(19001, each.move).result(), each.result) << each.move;
}

TEST_F(PracticeSummons, TotemsTakeOnlyTheElementsTheirPositionsNeed) {
    client.signIn("demo");
    const auto slots = client.ask<p34::sc_34000>(34000, "");
    // The list counts from 0 and the requests from 1: `totem_list(0)` is the totem of `pos: 1`.
    ASSERT_GE(slots.totem_list_size(), 2);
    EXPECT_EQ(slots.totem_list(0).state(), 2);
    EXPECT_EQ(slots.totem_list(1).state(), 1);
    EXPECT_EQ(client.ask<p34::sc_34001>(34001, "pos: 2 m_pos: 2 material_id: 500001").result(), 5);
    EXPECT_EQ(client.ask<p34::sc_34001>(34001, "pos: 2 m_pos: 1 material_id: 500031").result(), 4);
    EXPECT_EQ(client.ask<p34::sc_34004>(34004, "pos: 2 totem_id: 2").result(), 13);
    EXPECT_EQ(client.ask<p34::sc_34003>(34003, "pos: 1 m_pos: 1 cost { material_id: 500001 cnt: 12 }").result(), 0);
    EXPECT_EQ(client.ask<p34::sc_34004>(34004, "pos: 1 totem_id: 0").result(), 0);
    EXPECT_EQ(client.ask<p34::sc_34004>(34004, "pos: 2 totem_id: 0").result(), 0) << "its empty places give nothing";
}

/// The totem tab clears a totem first and then takes out each element it still lists, as the line-up's remove button
/// does: the elements stay in their places until then.
TEST_F(PracticeSummons, AClearedTotemKeepsItsElementsUntilEachIsTakenOut) {
    Player& player = client.signIn("demo");
    // A copy of the totem as it stood before the clearing.
    const auto before = client.ask<p34::sc_34000>(34000, "").totem_list(0);
    ASSERT_EQ(before.material_list_size(), 3);
    const int first = before.material_list(0).material_id();
    const int held = countOf(player, first);
    ASSERT_EQ(client.ask<p34::sc_34004>(34004, "pos: 1 totem_id: 0").result(), 0);
    // Clearing alone gives no element back; the removal below adds exactly one.
    EXPECT_EQ(countOf(player, first), held);

    const auto removal = client.ask<p34::sc_34002>(34002, "pos: 1 m_pos: 1");
    EXPECT_EQ(removal.result(), 0);
    EXPECT_EQ(countOf(player, first), held + 1);
    EXPECT_EQ(removal.totem().totem_id(), 0);
    // The list keeps its three places: the emptied one stays as id 0, so the other elements do not
    // shift and `m_pos` still fits them.
    ASSERT_EQ(removal.totem().material_list_size(), 3);
    EXPECT_EQ(removal.totem().material_list(0).material_id(), 0);
    EXPECT_NE(removal.totem().material_list(1).material_id(), 0);
    // Place 1 is free again by now, so it is the cleared totem that refuses the element.
    EXPECT_EQ(client.ask<p34::sc_34001>(34001, "pos: 1 m_pos: 1 material_id: 500001").result(), 6)
        << "an empty slot takes no element";
}

}  // namespace
}  // namespace practice
