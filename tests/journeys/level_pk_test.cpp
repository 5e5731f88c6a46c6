// The level race against the practice server: the HUD counts it down, its panel closes while it runs, and once the
// server has decided it the result opens by itself and is claimed.
#include "journeys/contest_steps.h"
#include "model/level_pk/level_pk_routes.h"
#include "practice_server/rules/goods.h"
#include "support/app/battle_journey.h"

namespace gm {
namespace {

struct RaceJourney : test::Journey {
    RaceJourney() { signIn("demo"); }
};

TEST_F(RaceJourney, TheRunningRaceClosesAndTheDecidedOneOpensByItselfAndIsClaimed) {
    await("the race on the HUD", [] {
        const auto button = pilot::findOnScreen("level_race");
        return button != nullptr;
    });
    tap("level_race");
    awaitView(LEVEL_PK_VIEW.name);
    awaitText("剩余时间");
    tap("closeBtn");
    await("the panel closed", [] { return !LEVEL_PK_VIEW.isOpen(); });

    const auto gold = practice::countOf(test::serverSelf(*this), practice::GOLD);
    step(20 * 60);
    awaitView(LEVEL_PK_VIEW.name, 30);
    EXPECT_TRUE(pilot::showsText("惜败")) << "the resident is four levels above demo";
    step(1);  // the player reads it first
    tap("领取奖励");
    await("the reward", [&] { return practice::countOf(test::serverSelf(*this), practice::GOLD) > gold; });
    EXPECT_FALSE(LEVEL_PK_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
