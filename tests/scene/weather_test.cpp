/*
 * Runs weather drops through simulated time and checks their speeds, their waves and their end,
 * asking the elements themselves whether they have left the view.
 */
#include <algorithm>

#include "framework/game/state.h"
#include "scene/weather/drop.h"
#include "support/runtime_test.h"

namespace gm::Weather {
namespace {

struct WeatherDrop : test::RuntimeTest {
    static bool allOut(const Drop& drop) { return std::ranges::all_of(drop.elements(), &Element::outView); }
};

TEST_F(WeatherDrop, LargeOnesFallFasterAndKeepComingUntilTheDeadline) {
    const Drop snow({.path = {"weather/snow1.png"}, .exprTime = 0.5});
    for (const Element& flake : snow.elements()) {
        // A scale of 0.1 gives -1 and a scale of 1 gives -3.
        EXPECT_NEAR(flake.speedY, -1 - 2 * (flake.ui()->scale() - 0.1) / 0.9, 1e-9);
        EXPECT_GE(flake.getPos().y, 640);
    }
    // exprTime counts minutes: 0.5 is 30 seconds, so the snow still runs at 29 and has ended at
    // 32.
    step(29);
    EXPECT_TRUE(std::ranges::none_of(snow.elements(), &Element::outView));
    EXPECT_FALSE(snow.hasFinal());
    step(3);
    EXPECT_TRUE(snow.hasFinal());
}

TEST_F(WeatherDrop, SmallOnesRiseFasterFromBelowTheScreen) {
    const Drop bubbles({.path = {"weather/bubble2.png"}, .speedYMin = 0.5, .speedYMax = 1.5});
    for (const Element& bubble : bubbles.elements()) {
        EXPECT_NEAR(bubble.speedY, 1.5 - (bubble.ui()->scale() - 0.1) / 0.9, 1e-9);
        EXPECT_LE(bubble.getPos().y, 0);
    }
}

TEST_F(WeatherDrop, TheNextWaveWaitsForItsPause) {
    // Equal limits fix the speed and the pause, so the times below do not depend on chance.
    const Drop petals({.path = {"flower.png"}, .speedYMin = -50, .speedYMax = -50, .startMin = 3, .startMax = 3});
    step(3);
    EXPECT_TRUE(allOut(petals));
    step(1.5);
    EXPECT_FALSE(allOut(petals));
}

TEST_F(WeatherDrop, AShowerThatNobodyKeepsRemovesItselfWhenTheLastHasLeft) {
    const auto sky = fw::currentState().getLayer(fw::Layer::Float);
    Drop::playOn(*sky, {.path = {"rose.png"}, .speedYMin = -20, .speedYMax = -20, .durMin = 3, .durMax = 4});
    step(3);
    EXPECT_EQ(sky->children().size(), 1u);
    step(4);
    EXPECT_TRUE(sky->children().empty());
    // Without a picture path there is nothing to drop, and the constructor throws.
    EXPECT_THROW(Drop({}), fw::Error);
}

}  // namespace
}  // namespace gm::Weather
