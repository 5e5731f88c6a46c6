// The main road: town, chapter, stage, story, fight, cards, town.
#include "framework/cache_manager.h"
#include "model/battle/battle_routes.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/guide/guide_routes.h"
#include "practice_server/rules/progress.h"
#include "support/app/battle_journey.h"
#include "support/app/newcomer.h"

#include <fmt/core.h>

namespace gm {
namespace {

struct MainRoad : test::Journey {
    static Dungeons::DungeonsDataProxy& dungeons() { return fw::getDataProxy<Dungeons::DungeonsDataProxy>(); }

    bool tapIfShown(std::string_view what) {
        const auto node = pilot::findOnScreen(what);
        if (node) pilot::tap(*node);
        return node != nullptr;
    }

    bool isAnnouncing() const {
        return isOpen("Levelup.LevelupDialogView") || isOpen("SystemOpenView") || isOpen("HeroNewCharacterSkillView") ||
               isOpen(NEW_SKILL_OPEN_VIEW.name);
    }

    /// One thing that a player who reads everything and fights automatically would do now.
    void playOn() {
        if (tapIfShown("guide_target") || test::followTheSlideLesson(*this)) {  // battle guides hold the battle
        } else if (BATTLE_NODE_PLOT_DIALOG.isOpen()) {
            tapIfShown("plot_touch");
        } else if (isOpen(BATTLE_RESULT_VIEW_NAME)) {
            pilot::tapAt({100, 100});
        } else if (TURN_REWARD_VIEW.isOpen()) {
            tapIfShown("aotuBtn") || tapIfShown("Button_ok");
        } else if (isAnnouncing()) {
            pilot::tapAt({100, 100});
        } else if (pilot::showsText("请选择主角技能")) {
            tapIfShown("btnauto");
        }
        step(0.5);
    }

    void playUntil(std::string_view what, const std::function<bool()>& done) {
        for (int turn = 0; turn < 1200 && !done() && !isOpen(FIGHT_FAIL_VIEW_NAME); ++turn) playOn();
        await(what, done, 1);
    }

    void playStage() {
        await("the stage", [] { return worldStatus().inStory(); });
        playUntil("the town", [] { return !worldStatus().inStory(); });
    }

    void challenge(int stageId) { worldStatus().enterWorld(stageId); }

    /// From the chapter screen, by its stage and the popup's challenge button.
    void challengeByTaps(int stageId) {
        playUntil("the announcements to close", [this] { return !isAnnouncing(); });
        open(HUNTERS_HALL_VIEW.name);
        tap(fmt::format("level_{}/area", stageId));
        awaitView(HUNTERS_HALL_FIGHT_VIEW.name);
        tap("fightBtn");
    }
};

TEST_F(MainRoad, ANewcomerPlaysThePrologueAndTheFirstChapter) {
    signIn("newcomer");
    playStage();
    EXPECT_TRUE(dungeons().isLevelPassedWithUID(20001));
    for (const int stageId : {20101, 20102, 20103, 20106, 20107}) {
        challengeByTaps(stageId);
        playStage();
        EXPECT_TRUE(dungeons().isLevelPassedWithUID(stageId)) << stageId;
    }
    EXPECT_GT(Util::getCharacterLevel(), 3);
}

TEST_F(MainRoad, ALoserLeavesTheStage) {
    signIn("newcomer");
    tap("跳过剧情");
    playStage();
    for (const int stageId : {20101, 20102, 20103, 20106}) practice::passStage(test::serverSelf(*this), stageId, 3);
    challenge(20107);
    playUntil("the defeat", [&] { return isOpen(FIGHT_FAIL_VIEW_NAME); });
    step(2);
    tap("ButtonClose");
    step(3);
    EXPECT_FALSE(worldStatus().isBattleShown());
    tap("离开");
    tap("btn_ok");
    EXPECT_EQ(worldStatus().sceneStatus(), SceneStatus::MAP);
    EXPECT_FALSE(dungeons().isLevelPassedWithUID(20107));
}

TEST_F(MainRoad, AFugitiveStandsBeforeTheFoeUntilHeWalksOn) {
    signIn("demo");
    fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", -1);
    challenge(20103);
    playUntil("the choice", [] { return pilot::showsText("请选择主角技能"); });
    tap("escapeBtn");
    tap("btn_ok");
    awaitText("逃跑成功");
    step(5);
    EXPECT_FALSE(worldStatus().isBattleShown());
    EXPECT_TRUE(worldStatus().inStory());
    EXPECT_TRUE(pilot::findOnScreen("离开"));

    pilot::tapAt({1000, 200});  // the ground ahead
    await(
        "the fight again", [] { return worldStatus().isBattleShown(); }, 20);
}

TEST_F(MainRoad, ATrusteeshipRepeatsAStageWithoutATouch) {
    signIn("demo");
    const int entries = dungeons().challengeCount();
    worldStatus().trusteeship = 2;
    challenge(20103);
    awaitText("正在托管中", 30);
    await(
        "the town", [] { return !worldStatus().inStory(); }, 180);
    EXPECT_EQ(dungeons().challengeCount(), entries + 2);
    EXPECT_FALSE(isOpen(FIGHT_TRUSTEESHIP_TIPS_VIEW_NAME));
}

}  // namespace
}  // namespace gm
