// The soul temple's rank list on the practice server: the residents by their strength, the players as they climbed.
#include <gmock/gmock.h>

#include <algorithm>

#include "practice_fixture.h"
#include "practice_server/rules/goods.h"
#include "protocol/p13.pb.h"
#include "protocol/p39.pb.h"

namespace practice {
namespace {

using PracticeSoulTemple = PracticeTest;

// Finds the player by name, the only key used here. The pointer aims into `ranks`, so that message
// must outlive it; a player without a row gets null.
const p39::sc_39116::rank_info* rowOf(const p39::sc_39116& ranks, const Player& player) {
    const auto found = std::ranges::find_if(ranks.rank(), [&](const auto& row) { return row.name() == player.name; });
    return found == ranks.rank().end() ? nullptr : &*found;
}

TEST_F(PracticeSoulTemple, TheRankListShowsEachPlayerAsHisTowerStandsAndKeepsHisBestStarsOverAReset) {
    Player& demo = client.signIn("demo");
    const p39::sc_39110 tower = client.ask<p39::sc_39110>(39110);
    const p39::sc_39116 ranks = client.ask<p39::sc_39116>(39116);
    EXPECT_EQ(ranks.top_layer(), tower.layer());
    // The tower tells its stars in two parts, and the rank list shows their sum.
    EXPECT_EQ(ranks.top_star(), tower.star() + tower.rest_star());
    const auto* mine = rowOf(ranks, demo);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->top_layer(), tower.layer());
    EXPECT_EQ(mine->top_star(), ranks.top_star());
    EXPECT_EQ(mine->guild_name(), "星岚");
    // Only the layers must fall: rows on the same layer pass in either order.
    EXPECT_TRUE(std::ranges::is_sorted(ranks.rank(), std::greater{}, &p39::sc_39116::rank_info::top_layer));

    TestClient& other = connect();
    const Player& newcomer = other.signIn("climber");
    EXPECT_FALSE(rowOf(other.ask<p39::sc_39116>(39116), newcomer)) << "no star won yet";

    ASSERT_EQ(client.ask<p39::sc_39114>(39114).ret(), 0);
    EXPECT_EQ(client.ask<p39::sc_39110>(39110).layer(), 1);
    // `ranks` was fetched before the reset, so this compares the best stars with the old ones
    // although the tower is back at layer 1.
    EXPECT_EQ(client.ask<p39::sc_39116>(39116).top_star(), ranks.top_star());
}

// The victory lists the souls of a wave's new stars, as the floor's flag shows them; a rematch that betters nothing
// gives and lists none.
TEST_F(PracticeSoulTemple, AWonWaveListsTheSoulsItsStarsGaveInTheVerdict) {
    Player& demo = client.signIn("demo");
    // `wave` picks the opponent, while `waves` is how many reports the opened fight needs: one
    // 13002 is sent for each, and the last 13003 is the verdict.
    const auto fight = [this](int wave, int stars) {
        const int waves = client.ask<p13::sc_13001>(39111, "monster_index: " + std::to_string(wave)).wave_cnt();
        for (int each = 0; each < waves; ++each) client.send(13002, "result: 1 star: " + std::to_string(stars));
        return client.last<p13::sc_13003>();
    };
    const int64_t souls = countOf(demo, SOUL);
    // The whole message is compared as text, so an extra item or a changed count fails too.
    EXPECT_EQ(fight(3, 3).ShortDebugString(),
              "result: 1 star: 3 items { item_id { high: 0 low: 16 } count: 120 } damage: 0");
    EXPECT_EQ(countOf(demo, SOUL), souls + 120);
    EXPECT_EQ(fight(2, 2).items_size(), 0) << "wave 2 already holds two stars";
    // Still the first fight's 120 and no more: a win with as many stars as before pays nothing.
    EXPECT_EQ(countOf(demo, SOUL), souls + 120);
}

}  // namespace
}  // namespace practice
