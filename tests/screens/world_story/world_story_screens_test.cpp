#include "model/world_story/world_story_routes.h"
#include "story/world_story_manager.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;
using namespace WorldStory::Config;

// A campaign stage without stage scenes, so that nothing holds the overlay hidden.
constexpr int PLAIN_STAGE = 20901;

struct WorldStoryScreens : test::TownTest {
    WorldStoryScreens() {
        player().level = 45;
        world().enterWorld(PLAIN_STAGE);
        step(0.5);
    }

    WorldStoryManager& story() { return WorldStoryManager::getInstance(); }
};

TEST_F(WorldStoryScreens, TheWalkStopsAndGoesOnAtATap) {
    ASSERT_TRUE(WORLD_STORY_VIEW.isOpen());
    EXPECT_TRUE(story().vo()->isAuto());
    tap("停止前进");
    EXPECT_FALSE(story().vo()->isAuto());
    EXPECT_TRUE(showsText("自动前进"));
    tap("自动前进");
    EXPECT_TRUE(story().vo()->isAuto());
    EXPECT_TRUE(showsText("停止前进"));
}

TEST_F(WorldStoryScreens, LeavingAsksFirstAndThenEndsTheWalk) {
    tap("离开");
    step(0.5);
    EXPECT_FALSE(story().vo()->isAuto());
    ASSERT_TRUE(showsText("离开后本关的进度不会保留，确定离开吗？"));
    answerBox(2);
    EXPECT_EQ(story().state(), STATE_IN_STORY);

    tap("离开");
    answerBox(1);
    EXPECT_EQ(story().state(), STATE_OUT_STORY);
    EXPECT_FALSE(WORLD_STORY_VIEW.isOpen());
}

TEST_F(WorldStoryScreens, TheResultTellsWinFromLossAndClosesByItselfInATrusteeship) {
    tap("停止前进");
    beginBattle();
    endBattle(false);
    WORLD_STORY_RESULT_VIEW.open();
    step(0.5);
    EXPECT_TRUE(showsText("敌人太强了，整顿队伍后再来吧。"));
    tap("继续");
    step(0.5);
    EXPECT_FALSE(WORLD_STORY_RESULT_VIEW.isOpen());

    world().trusteeship = 2;
    endBattle(true);
    WORLD_STORY_RESULT_VIEW.open();
    step(0.5);
    EXPECT_TRUE(showsText("敌人已被击退，继续前进吧。"));
    step(1);
    EXPECT_FALSE(WORLD_STORY_RESULT_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
