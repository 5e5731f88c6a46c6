// Sweeps and star awards of the campaign, the dark abyss and the burning crusade.
#include "model/battle/battle_routes.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "practice_server/rules/goods.h"
#include "support/app/party_journey.h"

namespace gm {
namespace {

struct DungeonJourney : test::Journey {
    DungeonJourney() {
        signIn("demo");
        fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    }

    static Dungeons::DungeonsDataProxy& dungeons() { return fw::getDataProxy<Dungeons::DungeonsDataProxy>(); }
    practice::Player& self() { return test::serverSelf(*this); }

    void leadTwoResidents() { test::leadTwoResidents(*this); }

    void closeResult(double seconds) {
        awaitView(BATTLE_RESULT_VIEW_NAME, seconds);
        await("the result to close", [this] {
            pilot::tapAt({100, 100});
            return !isOpen(BATTLE_RESULT_VIEW_NAME);
        });
    }
};

TEST_F(DungeonJourney, SweepsAStageAndDoublesItsCards) {
    HUNTERS_HALL_VIEW.open({.chapterUID = 2005});
    const auto gold = practice::countOf(self(), practice::GOLD);
    const auto crystals = practice::countOf(self(), practice::BOUND_CRYSTAL);
    HUNTER_SWEEPING_VIEW.open({20404, 3});
    awaitText("第三次");
    step(2);
    tap("Button_double");
    tap("btn_ok");
    awaitText("47/50");
    await("the chapter", [] { return !HUNTER_SWEEP_AWARD_VIEW.isOpen(); });
    EXPECT_GT(practice::countOf(self(), practice::GOLD), gold);
    EXPECT_EQ(practice::countOf(self(), practice::BOUND_CRYSTAL), crystals - 60);
}

TEST_F(DungeonJourney, TakesAStarAwardAndAChestOnce) {
    open(HUNTERS_HALL_VIEW.name);
    tap("世界地图");
    step(2);
    tap("chapter_2002/area");
    for (const auto& [box, preview] :
         {std::pair{"star3/box", "达到星级要求可获得："}, {"chest_20101/box", "通关前一关卡可获得："}}) {
        const int64_t crystals = practice::countOf(self(), practice::BOUND_CRYSTAL);
        tap(box);
        awaitText("恭喜获得宝箱奖励");
        const int64_t gained = practice::countOf(self(), practice::BOUND_CRYSTAL) - crystals;
        EXPECT_GT(gained, 0);
        EXPECT_TRUE(pilot::showsText(std::to_string(gained))) << "the chest shows what it gave";
        EXPECT_FALSE(pilot::showsText(std::to_string(2 * gained)));
        tap("ButtonOk");
        tap(box);
        awaitText(preview);
        pilot::tapAt({20, 500});
    }
}

TEST_F(DungeonJourney, ATeamWinsACombatOfTheAbyssGoesOnAndLeaves) {
    leadTwoResidents();
    HERO_ROAD_VIEW.open({10101});
    step(1);
    tap("generalImg");
    awaitText("黑暗深渊第二层 怪物1");
    const int64_t gold = practice::countOf(self(), practice::GOLD);
    awaitView(BATTLE_RESULT_VIEW_NAME, 180);
    step(2);
    // Each award shows once, with what the purse got: a tripled reward too.
    const std::string gained = std::to_string(practice::countOf(self(), practice::GOLD) - gold);
    EXPECT_EQ(std::ranges::count(pilot::visibleTexts(), gained), 1) << gained;
    closeResult(180);
    tap("challengeBtn");
    awaitText("黑暗深渊第二层 怪物2", 30);
    tap("exitBtn");
    tap("btn_ok");
    EXPECT_FALSE(worldStatus().inStory());
    HERO_ROAD_VIEW.open({10101});
    awaitText("当前进度 第2关");
}

TEST_F(DungeonJourney, WithContinuousFightingATeamGoesThroughTheDoorAndFightsOnByItself) {
    leadTwoResidents();
    HERO_ROAD_VIEW.open({10101});
    step(1);
    tap("checkBox");
    tap("generalImg");
    closeResult(180);
    awaitText("黑暗深渊第二层 怪物2", 30);
    closeResult(180);
    awaitText("黑暗深渊第二层 怪物3", 30);
}

TEST_F(DungeonJourney, FightsEveryWaveOfTheCrusade) {
    open(BURNING_CRUSADE_VIEW.name);
    step(1);
    tap("left_btn");
    step(1);
    const auto tokens = practice::countOf(self(), practice::CRUSADE_TOKEN_1);
    tap("challenge_btn");
    closeResult(600);
    awaitText("挑战次数：2");
    EXPECT_GT(practice::countOf(self(), practice::CRUSADE_TOKEN_1), tokens);
}

}  // namespace
}  // namespace gm
