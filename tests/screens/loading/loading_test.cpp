#include "battle/flow/fight_manager.h"
#include "framework/view.h"
#include "framework/views/view_preload_manager.h"
#include "model/battle/battle_routes.h"
#include "model/core/loading_route.h"
#include "model/core/main_state_events.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/loading_bar.h"
#include "platform/window/window.h"
#include "scene/scene_manager.h"
#include "support/app/town_test.h"
#include "support/battle/battle_units.h"

namespace gm {
namespace {

struct Loading : test::TownTest {
    static double percent() { return LOADING_VIEW.find()->child<pf::LoadingBar>("bar")->percent(); }
};

TEST_F(Loading, AFakeLoadNamesTheMapAndBlocksTouchesForNinetyFrames) {
    LOADING_VIEW.open({LOADINGTYPE::FAKE, 710003});
    EXPECT_TRUE(showsText("前往云巅城"));
    step(89.0 / 30);
    pilot::tapAt({700, 150});
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.PLAYER_MOVE), 0);
    EXPECT_TRUE(LOADING_VIEW.isOpen());
    step();
    EXPECT_FALSE(LOADING_VIEW.isOpen());
}

TEST_F(Loading, TheBarRunsUpToTheReportAndTheScreenClosesAtOneHundred) {
    step(3);
    auto& scene = SceneManager::getInstance();
    scene.setPreloadPercent(5);
    LOADING_VIEW.open({LOADINGTYPE::MAP});
    step();
    EXPECT_EQ(percent(), 11);
    scene.setPreloadPercent(40);
    step();
    EXPECT_EQ(percent(), 13);
    step(1);
    EXPECT_EQ(percent(), 41);
    scene.setPreloadPercent(100);
    EXPECT_FALSE(LOADING_VIEW.isOpen());

    LOADING_VIEW.open({LOADINGTYPE::MAP});
    EXPECT_FALSE(LOADING_VIEW.isOpen());
}

TEST_F(Loading, ABattlesScreenHasNoWords) {
    LOADING_VIEW.open({LOADINGTYPE::BATTLE, 710003});
    EXPECT_THAT(pilot::visibleTexts(LOADING_VIEW.find()->getLayer().get()), testing::IsEmpty());
}

struct Offscreen {
    pf::Window window{{.offscreen = true}};
};

/// With a window, whose pictures are decoded by workers while the frames go on.
struct LoadingOnScreen : Offscreen, test::TownTest {
    LoadingOnScreen() : TownTest({.window = &window}) {}
};

// The battle's field is built under the screen from the next frame on: a screen that waited for its pictures would
// show that, and what stood before the battle, on a black ground. The panels come up with the field.
TEST_F(LoadingOnScreen, ABattlesScreenCoversTheFieldFromTheFrameAfterTheSetUp) {
    push(test::battleSetUp({test::ownPlayer(), test::monster(11, 2, 1)}));
    ASSERT_EQ(FightManager::getInstance().inBattle(), BattleState::STATE_PRELAOD);
    step();
    const auto* screen = LOADING_VIEW.find();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(fw::ViewPreloadManager::getInstance().waitsForPictures(*screen));
    EXPECT_TRUE(screen->getLayer()->isVisible());

    while (LOADING_VIEW.isOpen()) step();
    const fw::View* bar = findView(FIGHT_SKILL_BAR_VIEW_NAME);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(fw::ViewPreloadManager::getInstance().waitsForPictures(*bar)) << "the panels come up as it goes";
    EXPECT_TRUE(bar->getLayer()->isVisible());
}

}  // namespace
}  // namespace gm
