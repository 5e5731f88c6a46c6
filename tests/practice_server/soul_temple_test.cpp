// The soul temple's rank list on the practice server: the residents by their strength, the players as they climbed.
#include <gmock/gmock.h>

#include <algorithm>

#include "practice_fixture.h"
#include "protocol/p39.pb.h"

namespace practice {
namespace {

using PracticeSoulTemple = PracticeTest;

const p39::sc_39116::rank_info* rowOf(const p39::sc_39116& ranks, const Player& player) {
    const auto found = std::ranges::find_if(ranks.rank(), [&](const auto& row) { return row.name() == player.name; });
    return found == ranks.rank().end() ? nullptr : &*found;
}

TEST_F(PracticeSoulTemple, TheRankListShowsEachPlayerAsHisTowerStandsAndKeepsHisBestStarsOverAReset) {
    Player& demo = client.signIn("demo");
    const p39::sc_39110 tower = client.ask<p39::sc_39110>(39110);
    const p39::sc_39116 ranks = client.ask<p39::sc_39116>(39116);
    EXPECT_EQ(ranks.top_layer(), tower.layer());
    EXPECT_EQ(ranks.top_star(), tower.star() + tower.rest_star());
    const auto* mine = rowOf(ranks, demo);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->top_layer(), tower.layer());
    EXPECT_EQ(mine->top_star(), ranks.top_star());
    EXPECT_EQ(mine->guild_name(), "星岚");
    EXPECT_TRUE(std::ranges::is_sorted(ranks.rank(), std::greater{}, &p39::sc_39116::rank_info::top_layer));

    TestClient& other = connect();
    const Player& newcomer = other.signIn("climber");
    EXPECT_FALSE(rowOf(other.ask<p39::sc_39116>(39116), newcomer)) << "no star won yet";

    ASSERT_EQ(client.ask<p39::sc_39114>(39114).ret(), 0);
    EXPECT_EQ(client.ask<p39::sc_39110>(39110).layer(), 1);
    EXPECT_EQ(client.ask<p39::sc_39116>(39116).top_star(), ranks.top_star());
}

}  // namespace
}  // namespace practice
