/*
 * Covers the world boss's page in the activity info popup, the place from which a player joins the
 * fight. The sc_22000 push sets the boss's state and the inspires already used, and the page
 * chooses its button and texts from them. Taps are judged by the global events they raise, by the
 * messages shown and by which views are open.
 */
#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/world_status.h"
#include "protocol/p22.pb.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct BossEntry : test::TownTest {
    BossEntry() {
        player().level = 60;
        openAllSystems();
        // Cleared before a push can report an open boss, so that the first-login handling does not
        // get between the test and the page.
        fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO.isFirstLogin = false;
    }
    void openPanel() {
        ACTIVITY_INFO_VIEW.open({SYSTEM_ID::WORLDBOSS});
        step(0.5);
    }
};

TEST_F(BossEntry, SwapsTheLastReportForTheChallengeWhenTheBossOpens) {
    openPanel();
    // Opening the page asks for the boss's info once; the answer is what the test pushes later.
    EXPECT_EQ(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INFO).size(), 1U);
    EXPECT_TRUE(showsText("上次战报"));
    EXPECT_FALSE(showsText("挑战"));
    EXPECT_TRUE(showsText("+0%"));
    tap("上次战报");
    step(0.5);
    EXPECT_TRUE(WORLD_BOSS_LAST_REPORT_VIEW.isOpen());
    WORLD_BOSS_LAST_REPORT_VIEW.close();
    // With state 1 the page, still open, must swap its button in place.
    push<p22::sc_22000>("boss_id: 1 state: 1 buff_value: 15");
    step(0.5);
    EXPECT_FALSE(showsText("上次战报"));
    tap("挑战");
    EXPECT_EQ(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP), std::vector<int>{1});
    EXPECT_TRUE(ACTIVITY_INFO_VIEW.isOpen()) << "the panel stays";
}

TEST_F(BossEntry, RefusesToEnterFromTheBossMapItself) {
    push<p22::sc_22000>("boss_id: 1 state: 1");
    step();
    // The boss is open and the player already stands on its map, so the tap must give a message
    // and raise no enter event.
    enterMap(MAP_ID::WORLDBOSS);
    openPanel();
    tap("挑战");
    EXPECT_TRUE(showsText("当前已在活动地图中，请点击场景BOSS进行挑战"));
    EXPECT_TRUE(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_ENTER_MAP).empty());
}

TEST_F(BossEntry, TheRulesNameTheBoss) {
    openPanel();
    tap("panel/btnrule");
    step(0.5);
    EXPECT_TRUE(showsText("规则说明"));
    EXPECT_TRUE(showsText("最迟于19:25结束，\n这也是击杀灭世魔龙的最后时限。")) << "a line that ends between phrases";
    EXPECT_TRUE(showsText("\n3.灭世魔龙被击杀后，按造成的伤害排名发放排名奖励。\n")) << "a rule whole on its line";
}

TEST_F(BossEntry, SaysWhenNoInspireIsLeft) {
    // These counts use up all three kinds, so the inspire picture answers with a message instead
    // of opening its popup.
    push<p22::sc_22000>("boss_id: 1 state: 2 encourage { copper: 3 silver: 1 gold: 1 }");
    step();
    openPanel();
    EXPECT_TRUE(showsText("鼓舞次数用完"));
    tap("panel/ImageInspire");
    EXPECT_TRUE(showsText("本次活动鼓舞次数已用完"));
    EXPECT_FALSE(WORLD_BOSS_INSPIRE_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
