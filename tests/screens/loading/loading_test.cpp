#include "framework/view.h"
#include "model/core/loading_route.h"
#include "model/core/main_state_events.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/loading_bar.h"
#include "scene/scene_manager.h"
#include "support/app/town_test.h"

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

}  // namespace
}  // namespace gm
