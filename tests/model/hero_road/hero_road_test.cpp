#include "model/core/markup.h"
#include "model/core/team_links.h"
#include "model/hero_road/hero_road_command.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_events.h"
#include "model/hero_road/hero_road_routes.h"
#include "protocol/p43.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using HeroRoadConst::STATE_EVENT;
using testing::ElementsAre;
using testing::IsEmpty;

class DarkAbyss : public test::ModelTest {
protected:
    DarkAbyss() {
        // The lambdas read leads and present through this, so a test can change either between two
        // pushes and the next question sees it.
        teamLinks() = {[] { return true; }, [this] { return leads; }, [this] { return present; }};
        // Besides noting the combat, it must set inStory and the level, because the command's next
        // steps depend on whether a story is running.
        world().actions.enterHeroRoad = [this](int combatId, int levelId) {
            walks.push_back(combatId);
            world().inStory = true;
            world().heroRoadId = levelId;
            HERO_ROAD_STORY_VIEW.open();
        };
        world().actions.exitHeroRoad = [this](bool initiative) { world().endStory(initiative); };
    }

    // Index 5 makes this the last combat of the level. The current combat is cleared before
    // leaving, so that the exit counts as a won level and not as one broken off.
    void winLastCombatOf(int levelId) {
        push<p43::sc_43001>("combat {combat_id: 55 index: 5} dup_id: " + std::to_string(levelId));
        abyss.currCombat = {};
        world().exitHeroRoad();
    }

    HeroRoadCommand& command = fw::globalCommand<HeroRoadCommand>();
    HeroRoadDataProxy& abyss = fw::getDataProxy<HeroRoadDataProxy>();
    bool leads = true;
    int present = 3;
    std::vector<int> walks;
};

TEST_F(DarkAbyss, KnowsItsFloorsAndCounters) {
    EXPECT_EQ(abyss.getLatestUnlockUID(), 1001);
    player().level = 65;
    EXPECT_EQ(abyss.getLatestUnlockUID(), 1003);
    EXPECT_EQ(abyss.getNeedEstimateByDupId(10001), 1);
    EXPECT_EQ(abyss.getNeedEstimateByDupId(10302), 143500);

    int notices = 0;
    // The returned handle is kept in a variable so that the observer stays registered during the
    // pushes.
    const auto watching = abyss.aotuFight.observe([&] { ++notices; });
    // Level 10102 is listed under a chapter that is not its own, so its count is not taken over
    // and stays 0 below.
    push<p43::sc_43010>(R"(chapterlist {chapter_id: 1001 dup_list {dup_id: 10002 daily_times: 1}
                                                          dup_list {dup_id: 10102 daily_times: 1}})");
    push<p43::sc_43013>("award_times: 4 dup {dup_id: 20001}");
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(abyss.awardTimes, 4);
    EXPECT_EQ(abyss.getLevelWithDupId(10002)->dailyTimes, 1);
    EXPECT_EQ(abyss.getLevelWithDupId(10102)->dailyTimes, 0);
}

TEST_F(DarkAbyss, WalksFromCombatToCombatUntilTheLeaderLeaves) {
    push<p43::sc_43011>("aotu_fight: 1");
    push<p43::sc_43001>("dup_id: 10001 combat {combat_id: 11 index: 1}");
    // A story is still running, so combat 12 has to wait: walks holds just 11 here, and 12 follows
    // after the exit.
    push<p43::sc_43016>("dup_id: 10001 move_type: 2 combat {combat_id: 12 index: 2}");
    EXPECT_THAT(walks, ElementsAre(11));
    EXPECT_THAT(events(STATE_EVENT.GOTO_CHALLENGE), ElementsAre(2));

    world().exitHeroRoad();
    push<p43::sc_43015>();
    EXPECT_THAT(walks, ElementsAre(11, 12));
    EXPECT_EQ(eventCount(STATE_EVENT.ENTER_STORY), 1);
    EXPECT_FALSE(HERO_ROAD_STORY_VIEW.isOpen());
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(DarkAbyss, OnlyAMemberJoinsFromOutside) {
    // A leader outside the story is not drawn in by this message; a member is.
    push<p43::sc_43016>("dup_id: 10001 combat {combat_id: 12}");
    leads = false;
    push<p43::sc_43016>("dup_id: 10001 combat {combat_id: 13}");
    EXPECT_THAT(walks, ElementsAre(13));
}

TEST_F(DarkAbyss, ContinuousFightingRepeatsOnlyAGeneralLevelWithThreeMembers) {
    // Continuous fighting is still off, so this victory sends nothing. Of the later ones, 10002 is
    // no general level and 10201 comes with two members present, which leaves 10101 as the single
    // request. The direct call for 10201 is held back too.
    winLastCombatOf(10001);
    push<p43::sc_43011>("aotu_fight: 1");
    winLastCombatOf(10002);
    winLastCombatOf(10101);
    present = 2;
    winLastCombatOf(10201);
    command.send43000(10201);
    EXPECT_THAT(sentIds(), ElementsAre(43001));
    EXPECT_EQ(lastSent<p43::cs_43001>().dup_id(), 10101);
    EXPECT_EQ(eventCount(STATE_EVENT.CHALLENGE_FAIL), 2);
}

TEST_F(DarkAbyss, ARefusalNamesMembersLiterallyAndStillMakesItsLevelTheCurrentOne) {
    push<p43::sc_43001>("dup_id: 10001");
    // The second name begins like a colour code. It is escaped before it joins the toast, whose
    // own #G and #n must keep working.
    push<p43::sc_43001>(R"(result: 14 dup_id: 10102 nickname: "甲" nickname: "#R乙")");
    push<p43::sc_43016>("result: 5");
    push<p43::sc_43000>("result: 25");
    EXPECT_THAT(shown.toasts, ElementsAre("#G甲、" + escapeMarkup("#R乙") + "#n等级未达40级，无法进入副本。",
                                          "你还没有队伍，无法进入副本。", "你的战斗力未达到要求，无法进入副本。"));
    EXPECT_EQ(eventCount(STATE_EVENT.CHALLENGE_FAIL), 1);
    EXPECT_THAT(walks, IsEmpty());

    // Although refused, 10102 becomes the current level, which the difficulty shows. The next
    // refusal does the same with 10201, and the following request is sent for that level.
    push<p43::sc_43001>("result: 15 dup_id: 10102");
    EXPECT_EQ(abyss.checkCurrDupType(), HeroRoadDataProxy::DIFFCULTY_TYPE::ELITE);
    push<p43::sc_43016>("result: 15 dup_id: 10201");
    command.send43016(1);
    EXPECT_EQ(lastSent<p43::cs_43016>().dup_id(), 10201);
}

}  // namespace
}  // namespace gm
