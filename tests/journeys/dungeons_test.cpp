// Sweeps and star awards of the campaign, the dark abyss and the burning crusade.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "model/activity/activity_routes.h"
#include "model/battle/battle_routes.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/hero_road/hero_road_routes.h"
#include "model/task/task_routes.h"
#include "model/team/team_data_proxy.h"
#include "practice_server/rules/goods.h"
#include "support/app/party_journey.h"

namespace gm {
namespace {

// The constructor signs in, so each test body starts with demo's session running and can read the
// server's record at once.
struct DungeonJourney : test::Journey {
    DungeonJourney() {
        signIn("demo");
        // No test here taps a skill: each starts a battle and waits for its result, so the flag is
        // set before any battle begins.
        fw::CacheManager::getInstance().setData("autoFightStateFightSkillBarView", 1);
    }

    static Dungeons::DungeonsDataProxy& dungeons() { return fw::getDataProxy<Dungeons::DungeonsDataProxy>(); }
    // Balances are read from the server's record, so a test checks what was really paid or given,
    // not only what the screen says.
    practice::Player& self() { return test::serverSelf(*this); }

    void leadTwoResidents() { test::leadTwoResidents(*this); }

    /// The texts of the node that shows `what`, or of its nearest ancestor that also shows `also`.
    static std::vector<std::string> textsAround(std::string_view what, std::string_view also) {
        // Climbs from the found node through its parents and stops at the first whose subtree
        // shows `also`, which keeps the result to one cell instead of the whole list. If `what` is
        // not on the screen, or no ancestor shows `also`, the climb ends on null and the result is
        // empty.
        const pf::Node* node = pilot::findOnScreen(what).get();
        while (node && !pilot::showsText(also, node)) node = node->parent();
        return node ? pilot::visibleTexts(node) : std::vector<std::string>{};
    }

    /// The crusade's cell of the daily activities, opened from the HUD, as one line.
    std::string crusadeAsListed() {
        tap("活动");
        awaitView(ACTIVITY_VIEW.name);
        step(1);
        const auto texts = textsAround("（装备材料）", "剩余");
        ACTIVITY_VIEW.close();
        step(0.5);
        return fmt::format("{}", fmt::join(texts, " "));
    }

    /// Whether the handbook's row of the crusade, opened from the HUD, shows that.
    bool crusadeInTheHandbookShows(std::string_view progress) {
        tap("手册");
        awaitView(TASK_RISK_VIEW.name);
        step(1);
        const auto texts = textsAround("燃烧征途", "挑战燃烧征途");
        TASK_RISK_VIEW.close();
        step(0.5);
        // Whole texts are compared, so a progress such as 0/1 must stand as a text of its own in
        // the row.
        return std::ranges::find(texts, progress) != texts.end();
    }

    // `seconds` bounds the wait for the battle to end, not the closing. The tap is part of the
    // awaited condition, so it is repeated until the view has gone.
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
    // Three sweeps were asked for, so the text for the third shows that the run is through; 50
    // less 3 gives the 47/50 awaited below.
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
        // Read anew for each box, so that the second is not credited with the first one's
        // crystals.
        const int64_t crystals = practice::countOf(self(), practice::BOUND_CRYSTAL);
        tap(box);
        awaitText("恭喜获得宝箱奖励");
        const int64_t gained = practice::countOf(self(), practice::BOUND_CRYSTAL) - crystals;
        EXPECT_GT(gained, 0);
        EXPECT_TRUE(pilot::showsText(std::to_string(gained))) << "the chest shows what it gave";
        // A box that gave 50, say, must show 50 and not 100.
        EXPECT_FALSE(pilot::showsText(std::to_string(2 * gained)));
        tap("ButtonOk");
        // The same box again: with its award taken, the tap brings up only the preview.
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
    // Read once the combat has begun and before its result, so the difference is this combat's
    // reward alone.
    const int64_t gold = practice::countOf(self(), practice::GOLD);
    awaitView(BATTLE_RESULT_VIEW_NAME, 180);
    step(2);
    // Each award shows once, with what the purse got: a tripled reward too.
    const std::string gained = std::to_string(practice::countOf(self(), practice::GOLD) - gold);
    EXPECT_EQ(std::ranges::count(pilot::visibleTexts(), gained), 1) << gained;
    closeResult(180);
    awaitText("挑战");
    step(3);  // the team walks on to its places
    // Measured after the walk, since the names move with the team and must be clear of the button
    // where they come to rest.
    const pf::Rect challenge = pilot::findOnScreen("challengeBtn")->worldBox();
    for (const auto& member : fw::getDataProxy<Team::TeamDataProxy2>().vo()->userList()) {
        const auto name = pilot::findOnScreen(member->nickname);
        ASSERT_TRUE(name) << member->nickname;
        EXPECT_FALSE(name->worldBox().intersects(challenge)) << member->nickname << " under the challenge button";
    }
    tap("challengeBtn");
    awaitText("黑暗深渊第二层 怪物2", 30);
    tap("exitBtn");
    tap("btn_ok");
    EXPECT_FALSE(worldStatus().inStory());
    HERO_ROAD_VIEW.open({10101});
    // One combat was won and the second left undecided, so the progress stands at 2.
    awaitText("当前进度 第2关");
}

TEST_F(DungeonJourney, WithContinuousFightingATeamGoesThroughTheDoorAndFightsOnByItself) {
    leadTwoResidents();
    HERO_ROAD_VIEW.open({10101});
    step(1);
    // Ticked before the combat starts. From here on nothing taps the challenge button, so the
    // second and third monsters can appear only if the team goes on by itself.
    tap("checkBox");
    tap("generalImg");
    closeResult(180);
    awaitText("黑暗深渊第二层 怪物2", 30);
    closeResult(180);
    awaitText("黑暗深渊第二层 怪物3", 30);
}

TEST_F(DungeonJourney, FightsEveryWaveOfTheCrusadeWhichTheActivityListAndTheHandbookCount) {
    step(1);
    EXPECT_EQ(crusadeAsListed(), "（装备材料） 点击进入 剩余 3/3 次")
        << "today's tries, known before the crusade opens";
    EXPECT_TRUE(crusadeInTheHandbookShows("0/1"));

    open(BURNING_CRUSADE_VIEW.name);
    step(1);
    tap("left_btn");
    step(1);
    const auto tokens = practice::countOf(self(), practice::CRUSADE_TOKEN_1);
    tap("challenge_btn");
    // All the waves end in a single result, so the wait is 600 seconds where a combat of the abyss
    // gets 180.
    closeResult(600);
    awaitText("挑战次数：2");
    EXPECT_GT(practice::countOf(self(), practice::CRUSADE_TOKEN_1), tokens);
    BURNING_CRUSADE_VIEW.close();
    step(0.5);

    // One try is spent: the activity list counts down from 3/3 to 2/3, while the handbook counts
    // up from 0/1 to 1/1.
    EXPECT_EQ(crusadeAsListed(), "（装备材料） 点击进入 剩余 2/3 次");
    EXPECT_TRUE(crusadeInTheHandbookShows("1/1"));
}

}  // namespace
}  // namespace gm
