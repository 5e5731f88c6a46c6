#include "battle/timeline/script.h"
#include "model/battle/battle_routes.h"
#include "model/world_story/world_story_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p16.pb.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "story/playback.h"
#include "story/unit_list.h"
#include "story/units/npc_unit.h"
#include "story/world_story_effect.h"
#include "story/world_story_manager.h"
#include "support/app/battle_screens_test.h"
#include "support/battle/battle_units.h"

namespace gm {
namespace {

using namespace testing;
using namespace WorldStory::Config;

// A campaign stage without stage scenes, so that nothing holds the overlay hidden.
constexpr int PLAIN_STAGE = 20901;

struct WorldStoryScreens : test::BattleScreensTest {
    WorldStoryScreens() {
        player().level = 45;
        world().enterWorld(PLAIN_STAGE);
        step(0.5);
    }

    WorldStoryManager& story() { return WorldStoryManager::getInstance(); }
    Role::RolePlayer& walker() { return *SceneManager::getInstance().storyRoleManager.player(); }
    std::size_t challenges() { return sent<p16::cs_16003>().size(); }
    void awaitChallenge() {
        runUntil([this, before = challenges()] { return challenges() > before; });
    }
    void enterTheFight() {
        push<p16::sc_16003>("result: true");
        enter({test::ownPlayer(), test::monster(11, 2, 1)});
    }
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

// After a flight or a loss the party stands before the foe, and the fight starts again only when the player walks on.
TEST_F(WorldStoryScreens, AFlightOrALossStopsTheWalkUntilThePlayerGoesOn) {
    for (const bool flees : {true, false}) {
        awaitChallenge();
        enterTheFight();
        runToTurn();
        const std::size_t asked = challenges();
        if (flees) {
            tap("escapeBtn");
            answerBox(1);
        } else {
            finish("result: 2");
            tap("ButtonClose");
        }
        runUntil([] { return manager().inBattle() == BattleState::STATE_END; });
        step(6);
        EXPECT_EQ(challenges(), asked);
        EXPECT_FALSE(story().vo()->isAuto());
        EXPECT_FALSE(walker().moving());
        const auto foe = story().plugUnitList()->nextNpc();
        ASSERT_NE(foe, nullptr);
        EXPECT_LT(walker().x(), foe->role()->x() - 200);
        EXPECT_TRUE(pilot::findOnScreen("离开"));

        walker().move(foe->role()->x(), walker().y());
    }
    awaitChallenge();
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

// 跳过剧情 stands where 离开 shows once the scene ends: a second tap on skip, or one just as a scene ends, is no leave.
TEST_F(WorldStoryScreens, ATapOnSkipAsTheSceneEndsDoesNotAskToLeave) {
    WorldStoryEffect::getInstance().exitWorld(PLAIN_STAGE, [] { return Script::delay(5); });
    story().plugStory()->playStory(EXIT_WORLD, nullptr);
    step(0.5);
    const auto skip = pilot::findOnScreen("跳过剧情");
    ASSERT_NE(skip, nullptr);
    const pf::Vec2 spot = skip->worldBox().center();
    pilot::tapAt(spot);
    step(0.2);
    const auto leave = pilot::findOnScreen("离开");
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->worldBox().contains(spot));
    pilot::tapAt(spot);
    step(0.5);
    EXPECT_FALSE(showsText("离开后本关的进度不会保留，确定离开吗？"));

    pilot::tapAt(spot);
    step(0.5);
    EXPECT_TRUE(showsText("离开后本关的进度不会保留，确定离开吗？"));
}

// The player taps through a scene's lines: the tap as it ends is no step away from the walk. One a moment later is.
TEST_F(WorldStoryScreens, ATapAsASceneEndsLeavesTheWalkGoingOn) {
    WorldStoryEffect::getInstance().enterWorld(PLAIN_STAGE, [] { return Script::delay(1); });
    story().plugStory()->playStory(ENTER_WORLD, nullptr);
    ASSERT_TRUE(story().screenLock());
    runUntil([this] { return !story().screenLock(); });
    const pf::Vec2 ground{568, 250};
    pilot::tapAt(ground);
    step(0.7);
    EXPECT_TRUE(story().vo()->isAuto());

    pilot::tapAt(ground);
    EXPECT_FALSE(story().vo()->isAuto()) << "a tap on the ground a moment later steers";
}

// 2-5 of the campaign: a fight on the way, and the stage's own fight.
struct TwoFightStage : WorldStoryScreens {
    static constexpr int STAGE = 29305;

    TwoFightStage() {
        story().exitWorld();
        world().enterWorld(STAGE);
    }

    /// Skips the stage's scenes until the walk asks for a fight.
    void walkToTheFight() {
        runUntil([this, before = challenges()] {
            if (const auto skip = pilot::findOnScreen("跳过剧情")) pilot::tap(*skip);
            return challenges() > before;
        });
    }
};

// The victory closes at a tap; a second tap at that spot, made as it goes, is no step away from the walk. One a
// moment later is.
TEST_F(TwoFightStage, ATapAsTheVictoryClosesLeavesTheWalkGoingOn) {
    walkToTheFight();
    enterTheFight();
    runToTurn();
    finish("result: 1 star: 3 items { item_id { low: 1 } count: 60 }");
    runUntil([] { return isOpen(BATTLE_RESULT_VIEW_NAME); });
    step(2);
    const pf::Vec2 spot{568, 250};
    pilot::tapAt(spot);
    step(0.2);
    ASSERT_FALSE(isOpen(BATTLE_RESULT_VIEW_NAME));
    pilot::tapAt(spot);
    step(0.5);
    EXPECT_TRUE(story().vo()->isAuto());

    pilot::tapAt(spot);
    EXPECT_FALSE(story().vo()->isAuto()) << "a tap on the ground a moment later steers";
    tap("自动前进");
    walkToTheFight();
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
