#include "support/battle/battle_test.h"

namespace test {
namespace {

using Preload = BattleTest;

// The loading view follows the progress: 5 at once, 20 over the units, 5 for the scan of their skills, then the
// models and effects one a frame, and 100 only at the end.
TEST_F(Preload, ReportsItsProgressStepByStepAndEndsAtAHundred) {
    push(battleSetUp({ownPlayer(), monster(11, 2, 1)}));
    std::vector<int> percents{battle().preloadPercent()};
    const auto watch = battle().preloadPercent.observe([&](int percent) { percents.push_back(percent); });
    runUntil([&] { return manager().inBattle() == gm::BattleState::STATE_FIGHTING; });

    // Each model raises the rounded value by a point: the twelve copies of the player's model for its afterimages.
    ASSERT_GE(percents.size(), 5u + 12);
    EXPECT_EQ(std::vector(percents.begin(), percents.begin() + 4), std::vector({5, 15, 25, 30}));
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_LE(percents.end()[-2], 99);
    EXPECT_EQ(percents.back(), 100);
}

// The units stand in the order they were made while their resources load, and in acting order once it ends.
TEST_F(Preload, SortsTheActingOrderOnlyAtTheEnd) {
    push(battleSetUp({monster(11, 2, 1, "attr { speed: 500 }"), ownPlayer("attr { speed: 1 }")}));
    const auto firstId = [this] { return manager().actingOrder().front()->vo().id; };
    runUntil([&] { return battle().preloadPercent() >= 30; });
    ASSERT_LT(battle().preloadPercent(), 100);
    EXPECT_EQ(firstId(), 11);
    runUntil([&] { return manager().inBattle() == gm::BattleState::STATE_FIGHTING; });
    EXPECT_EQ(firstId(), 1);
}

}  // namespace
}  // namespace test
