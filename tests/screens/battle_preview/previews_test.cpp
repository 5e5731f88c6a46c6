/*
 * Opens four battle previews in turn, moves time on with step, and checks what is drawn or what
 * the view asks of its surroundings. The skill and story cases first put their own script or hooks
 * into shared objects, because the running view calls back into them: ScriptBook supplies the
 * skill, while the world and ActionNode decide which stages are entered.
 */
#include "battle/scripts/scripts.h"
#include "battle/timeline/stage.h"
#include "framework/view.h"
#include "model/battle_preview/battle_preview_routes.h"
#include "model/core/prompts.h"
#include "pilot/driver/hand.h"
#include "scene/overlay.h"
#include "screens/screens.h"
#include "support/ui/ui_test.h"

namespace gm {
namespace {

struct BattlePreviews : test::UiGalleryTest {
    BattlePreviews() { registerScreens(); }
};

TEST_F(BattlePreviews, TheEffectBrowserShowsItsGridAndPansSideways) {
    EFFECT_BROWSER_VIEW.open();
    step(2);
    EXPECT_TRUE(showsText("30009_a"));
    test::saveToGallery("preview_effects");
    // The finger moves by (-150, -100), but only the sideways part reaches the grid: x goes to 450
    // - 600 = -150 and y stays 0.
    pilot::drag({600, 300}, {450, 200}, [this] { step(); });
    const auto grid = EFFECT_BROWSER_VIEW.find()->getLayer()->findDescendant("grid");
    EXPECT_NEAR(grid->x(), -150, 0.01);
    EXPECT_EQ(grid->y(), 0);
}

TEST_F(BattlePreviews, TheSkillPreviewReplaysItsScriptOneAtATime) {
    using namespace Script;
    int builds = 0;
    ScriptBook::getInstance().skill("7", [&builds](const FightHandle*) {
        ++builds;
        return spawn(meleeRun({.to44 = "t,100,0"}), at(0.3, hurt("t"), effectAt("t,0,60", "10044_b", {.z = "t,1"})),
                     delay(2));
    });
    SKILL_PREVIEW_VIEW.open({.scriptId = "7"});
    step(0.5);
    test::saveToGallery("preview_skill");
    // The script's delay(2) makes a run last about two seconds, so within the five seconds stepped
    // in all, runs are built near 0, 2 and 4.
    step(4.5);
    EXPECT_EQ(builds, 3);
    EXPECT_TRUE(globalInFightDemo());
    SKILL_PREVIEW_VIEW.close();
    EXPECT_FALSE(globalInFightDemo());
}

TEST_F(BattlePreviews, TheFuryStarsFlyToATouch) {
    FURY_DEMO_VIEW.open();
    pilot::tapAt({900, 500});
    step(0.6);
    test::saveToGallery("preview_fury");
    step(2);
    EXPECT_EQ(FURY_DEMO_VIEW.find()->getLayer()->findDescendant("particle")->position(), pf::Vec2(900, 500));
}

TEST_F(BattlePreviews, TheStoryPreviewCyclesThroughTheStagesThatHaveOne) {
    std::vector<int> entered;
    world().actions.enterWorld = [&](int stageId) {
        entered.push_back(stageId);
        world().inStory = true;
    };
    ActionNode::stageLinks().hasStory = [](int stageId) { return stageId % 2 == 1; };
    STORY_PREVIEW_VIEW.open({.storyFrom = 1, .storyTo = 3});
    step(10);
    // Stage 2 has no story by the hook above, so the range 1 to 3 gives 1, then 3, then wraps to
    // 1. Each endStory lets the next one in.
    for (int story = 0; story < 2; ++story) {
        world().endStory();
        step(2);
    }
    EXPECT_THAT(entered, testing::ElementsAre(1, 3, 1));
    // The third story is still on here, and an alert raised during it opens no box.
    prompts().alert("打扰");
    EXPECT_FALSE(isBoxOpen());
}

}  // namespace
}  // namespace gm
