/*
 * Drives the abyss entrance and the walk to its battles with swipes, taps and pushed messages. The
 * team comes from sc_41000 and has to be there before an entry or a walk is tried; sc_43001 then
 * starts the walk with its first combat. From there the tests let time pass and count the
 * requests: cs_43016 to move on and cs_43000 to begin the fight. Who leads the team decides
 * whether the fight is asked for without a tap.
 */
#include <fmt/core.h>

#include "framework/view.h"
#include "model/activity/activity_routes.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_routes.h"
#include "pilot/driver/hand.h"
#include "protocol/p41.pb.h"
#include "protocol/p43.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

struct AbyssScreens : test::TownTest {
    // Level 45 lies between the floors for level 40 and level 60, so the wheel has one floor it
    // may show and a next one it must refuse.
    AbyssScreens() { player().level = 45; }

    /// The player leads two others, the last of whom has these fields.
    void leadTeam(const std::string& third = {}) {
        // The extra fields go into the last member's entry, so "temp_leave: 1" marks him alone.
        // The player's own id sits in the entry with is_leader.
        push<p41::sc_41000>(
            fmt::format("team_info {{ team_id: 1 user_list {{ id {{ high: {} low: {} }} is_leader: 1 pos: 1 sex: 1 }}"
                        "user_list {{ id {{ high: 9 low: 2 }} pos: 2 sex: 1 }} user_list {{ id {{ high: 9 low: 3 }} "
                        "pos: 3 sex: 1 {} }} }}",
                        player().id.high, player().id.low, third));
    }

    // A positive rise asks for the next floor, a negative one for the floor before. The wait lets
    // the wheel come to rest before its text is read.
    void swipe(double rise) {
        pilot::drag({180, 370}, {180, 370 + rise}, [this] { step(); });
        step(0.6);
    }

    bool showsFloorOfLevel(int level) { return showsText(fmt::format("等级要求：{}级以上（队伍3人以上）", level)); }
};

TEST_F(AbyssScreens, TheWheelTurnsOnlyToOpenFloors) {
    HERO_ROAD_VIEW.open();
    swipe(40);
    EXPECT_TRUE(showsText("主角达到60级开启"));
    // A drag of 19 is too short to turn the wheel and one of 21 is enough, so the threshold lies
    // between them.
    swipe(-19);
    EXPECT_TRUE(showsFloorOfLevel(40));
    swipe(-21);
    EXPECT_TRUE(showsFloorOfLevel(20));
    tap("第二层");
    step(0.6);
    EXPECT_TRUE(showsFloorOfLevel(40));

    // Without conditions nothing on the client holds chapter 1003 back, while the server has not
    // opened it. The wheel must report that contradiction and stay where it is.
    fw::getDataProxy<HeroRoadDataProxy>().getChapterWithUID(1003)->conditions.clear();
    swipe(40);
    expectReport("【猎手大厅】章节1003开启配置出错，所有条件满足但后端尚未开启");
    EXPECT_TRUE(showsFloorOfLevel(40));
}

TEST_F(AbyssScreens, EnteringNeedsAFitTeam) {
    HERO_ROAD_VIEW.open();
    const auto refuses = [this](const char* entry, const char* text) {
        tap(entry);
        step(0.5);
        EXPECT_TRUE(showsText(text)) << text;
        // The long wait sets the next try's text well apart from this one.
        step(3);
    };
    refuses("generalImg", "你还没有队伍，无法进入副本。");
    leadTeam("is_mirror: 1");
    refuses("generalImg", "队伍中有镜像玩家，无法进入副本。");
    // Three are listed, but the one on leave does not count, which leaves two of the three needed.
    leadTeam("temp_leave: 1");
    refuses("generalImg", "队伍人数不足3人，无法进入副本。");
    leadTeam();
    // The same full team is too weak for the elite entry and goes through the general one, so the
    // refusal comes from the entry's own demand.
    refuses("eliteImg", "你的战斗力未达到要求，无法进入副本。");
    tap("generalImg");
    EXPECT_THAT(sentTexts<p43::cs_43001>(), ElementsAre("dup_id: 10101"));
}

TEST_F(AbyssScreens, GoingOnUnaskedEndsWithTheWalk) {
    leadTeam();
    push<p43::sc_43011>("aotu_fight: 1");
    push<p43::sc_43001>("dup_id: 10001 combat { combat_id: 10001 index: 1 }");
    const auto winAndWait = [this](double seconds) {
        beginBattle();
        endBattle(true);
        step(seconds);
    };
    // 1.2 seconds after a win the move is sent unasked, with move_type 2; a tap on the button
    // sends 1 instead, as the refusal test shows.
    winAndWait(1.2);
    EXPECT_THAT(sentTexts<p43::cs_43016>(), ElementsAre("move_type: 2 dup_id: 10001"));
    // Only 0.2 seconds pass before the team is gone, so the second move is still pending. The two
    // seconds after it would be enough to send it, and the count must stay at one.
    winAndWait(0.2);
    push<p41::sc_41000>("");
    step(2);
    EXPECT_FALSE(HERO_ROAD_STORY_VIEW.isOpen() || world().inStory());
    EXPECT_EQ(sent<p43::cs_43016>().size(), 1u);
}

TEST_F(AbyssScreens, TheLeaderSetsOutByItselfAndAfterARefusalGoesOnlyWhenAsked) {
    leadTeam();
    push<p43::sc_43001>("dup_id: 10101 combat { combat_id: 10001 index: 1 }");
    step(5);
    EXPECT_THAT(sentTexts<p43::cs_43000>(), ElementsAre("dup_id: 10101"));
    // After a refusal the same five seconds bring no new attempt. The button first asks to move,
    // and the server's answer with a combat sets the leader off again, which makes the second
    // request.
    push<p43::sc_43000>("result: 25");
    step(5);
    EXPECT_EQ(sent<p43::cs_43000>().size(), 1u);
    tap("challengeBtn");
    EXPECT_THAT(sentTexts<p43::cs_43016>(), ElementsAre("move_type: 1 dup_id: 10101"));
    push<p43::sc_43016>("dup_id: 10101 move_type: 1 combat { combat_id: 10001 index: 1 }");
    step(5);
    EXPECT_EQ(sent<p43::cs_43000>().size(), 2u);
}

// Entered from the daily activities, the walk stood black under its overlay: that full-screen screen hid the map.
TEST_F(AbyssScreens, TheWalkIsSeenWhenTheAbyssIsEnteredFromTheDailyActivities) {
    leadTeam();
    ACTIVITY_VIEW.open();
    step(1);
    HERO_ROAD_VIEW.open();
    step(1);
    push<p43::sc_43001>("dup_id: 10101 combat { combat_id: 10001 index: 1 }");
    step(0.5);
    EXPECT_TRUE(HERO_ROAD_STORY_VIEW.isOpen());
    EXPECT_FALSE(ACTIVITY_VIEW.isOpen());
    const fw::View* scene = findView("Main.SceneView");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->getLayer()->isVisible()) << "the map under the overlay";
}

TEST_F(AbyssScreens, AMemberWalksToTheFoeButLeavesTheFightToTheLeader) {
    // leadTeam would make the player the leader, so this team is written out with him in second
    // place.
    push<p41::sc_41000>(
        fmt::format("team_info {{ team_id: 1 user_list {{ id {{ high: 9 low: 2 }} is_leader: 1 pos: 1 sex: 1 }} "
                    "user_list {{ id {{ high: {} low: {} }} pos: 2 sex: 1 }} user_list {{ id {{ high: 9 low: 3 }} "
                    "pos: 3 sex: 1 }} }}",
                    player().id.high, player().id.low));
    push<p43::sc_43001>("dup_id: 10101 combat { combat_id: 10001 index: 1 }");
    // One second longer than the leader is given to send his request, so silence here is not a
    // matter of waiting too briefly.
    step(6);
    EXPECT_THAT(sent<p43::cs_43000>(), IsEmpty());
    EXPECT_FALSE(showsText("自动寻怪中"));
}

}  // namespace
}  // namespace gm
