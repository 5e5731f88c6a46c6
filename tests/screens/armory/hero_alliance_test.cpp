/*
 * Opens the armory's hero alliance tab in a simulated town and checks which buttons a stage
 * offers, how many tries it shows and when a challenge request goes out. The fixture pushes a
 * chapter with three stages in different states, and the tests then change the shared dungeons
 * proxy or push bag messages. A direct write to the proxy is followed by refreshList() or by a
 * press, after which the screen and the sent messages are compared.
 */
#include "screens/armory/hero_alliance.h"
#include "model/armory/armory_routes.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/pack/pack_data_proxy.h"
#include "protocol/p14.pb.h"
#include "protocol/p16.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

struct HeroAllianceTab : test::TownTest {
    HeroAllianceTab() {
        player().level = 45;
        openAllSystems();
        // The tests count on these states: 30002 can be challenged and 30003 is locked.
        push<p16::sc_16001>(R"(chapter_list { chapter_id: 8001 state: 1
            dup_list { dup_id: 30001 state: 2 } dup_list { dup_id: 30002 state: 1 } dup_list { dup_id: 30003 state: 3 } })");
    }

    Armory::HeroAlliance& open() {
        ARMORY_VIEW.open({.openId = ARMORY::ACTIVITY_ID::HERO_ALLIANCE});
        step(1.5);
        return *dynamic_cast<Armory::HeroAlliance*>(findView("Armory.HeroAlliance"));
    }

    void pressChallenge(Armory::HeroAlliance& tab, int stageId) {
        Armory::AllianceRow* row = tab.list().rowOf(stageId);
        // A fatal assertion returns from this helper alone, so after a missing row the calling
        // test still runs on to its own checks.
        ASSERT_NE(row, nullptr);
        row->challenge->activate();
        step(0.2);
    }

    Dungeons::DungeonsDataProxy& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
};

TEST_F(HeroAllianceTab, ALockedStageOffersTheWayToItsChapterAndNoChallenge) {
    auto& tab = open();
    Armory::AllianceRow* locked = tab.list().rowOf(30003);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->challenge->isVisible());
    EXPECT_TRUE(locked->go->isVisible());
    EXPECT_TRUE(tab.list().rowOf(30002)->challenge->isVisible());
    EXPECT_THAT(sentTexts<p16::cs_16012>(), ElementsAre("dup_type: 3"));
}

// Without tries a stage offers nothing to press: no challenge, and no reset, which no price is given for.
TEST_F(HeroAllianceTab, AStageWithoutTriesShowsItsZeroAndNoButton) {
    auto& tab = open();
    Dungeons::LevelVO& stage = *dungeons.getLevelWithUID(30002);
    // Entries equal to the daily tries plus the bought ones leave 0: with 3 daily and 2 bought,
    // the fifth entry uses the last.
    stage.count = stage.dailyTimes + stage.countUpperLimit;
    tab.refreshList();
    const Armory::AllianceRow& row = *tab.list().rowOf(30002);
    EXPECT_FALSE(row.challenge->isVisible() || row.challenge->isTouchEnabled());
    EXPECT_FALSE(row.go->isVisible() || row.go->isTouchEnabled());
    EXPECT_TRUE(showsText("（剩余挑战0次）"));
}

// The bought tries and the entries are the server's counts, and may be any int.
TEST_F(HeroAllianceTab, TriesTakeAnyCountsTheServerSends) {
    auto& tab = open();
    Dungeons::LevelVO& stage = *dungeons.getLevelWithUID(30002);
    // Even one daily try added to 2147483647, or a count of tries less the lowest int, passes the
    // int range; the tab must then show the highest int and not a wrapped number.
    for (const auto& [bought, entries] : {std::pair(2147483647, 0), std::pair(0, -2147483647 - 1)}) {
        stage.countUpperLimit = bought;
        stage.count = entries;
        tab.refreshList();
        EXPECT_TRUE(showsText("（剩余挑战2147483647次）")) << bought << " " << entries;
    }
}

TEST_F(HeroAllianceTab, WithTheQuotaSpentOnlyACardChallenges) {
    auto& tab = open();
    dungeons.allianceCurTimes = 10;
    pressChallenge(tab, 30002);
    EXPECT_TRUE(showsText("当前无挑战次数或英雄挑战卡。"));
    EXPECT_TRUE(sentTexts<p16::cs_16003>().empty());

    push<p14::sc_14000>(
        "item_lists { id { low: 9 } template_id: 315003 amount: 1 bag_type: 1 is_exist: 1 quality: 1 }");
    pressChallenge(tab, 30002);
    EXPECT_TRUE(showsText("将消耗你的1张挑战卡来进行挑战，你确定吗？"));
    // Answer 2 declines the card, yet the tick is kept: the warning flag goes false and the next
    // press brings no box.
    tap("不再提示");
    answerBox(2);
    EXPECT_TRUE(sentTexts<p16::cs_16003>().empty());
    EXPECT_FALSE(dungeons.allianceUseCardWarn);

    pressChallenge(tab, 30002);
    EXPECT_FALSE(isBoxOpen());
    EXPECT_TRUE(showsText("包裹已满，无法进行此操作。"));  // a bag without room comes first
    EXPECT_TRUE(sentTexts<p16::cs_16003>().empty());

    // With the warning off and room in the bag, the same press sends the request without a further
    // question.
    push<p14::sc_14011>("total_num: 40");
    pressChallenge(tab, 30002);
    EXPECT_THAT(sentTexts<p16::cs_16003>(), ElementsAre("dup_id: 30002 index: 0"));
}

}  // namespace
}  // namespace gm
