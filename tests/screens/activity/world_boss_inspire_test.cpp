/*
 * Follows an inspire from choosing a kind, through the confirmation when one is due, to the box
 * that holds the reward. The first of a kind goes straight to the boxes, while a later one asks
 * with its price first. Requests are counted as global events and the answers are pushed by the
 * tests, so the sending and the showing are checked apart. A stray or repeated tap must not cost
 * the player a second time.
 */
#include <fmt/core.h>

#include <utility>

#include "model/activity/activity_data_proxy.h"
#include "model/activity/activity_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "platform/widgets/widget.h"
#include "protocol/p22.pb.h"
#include "screens/activity/world_boss_inspire_award_view.h"
#include "screens/activity/world_boss_inspire_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

struct BossInspire : test::TownTest {
    BossInspire() {
        player().level = 60;
        // Enough gold and crystals that no price stands in the way; the test about too few
        // crystals lowers them itself.
        player().gold = 1000000;
        player().boundDiamond = 1000;
        openAllSystems();
    }
    static WorldBossVo& boss() { return fw::getDataProxy<Activity::ActivityDataProxy>().worldBossVO; }
    int inspiresSent() { return eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE); }
};

TEST_F(BossInspire, AFirstInspirePicksOneBoxAndOnlyOne) {
    WORLD_BOSS_INSPIRE_VIEW.open();
    step(0.5);
    tap("bg/ImageTong/ImageGu");
    step(0.5);
    ASSERT_TRUE(WORLD_BOSS_INSPIRE_AWARD_VIEW.isOpen()) << "no question before the first of a kind";
    EXPECT_FALSE(WORLD_BOSS_INSPIRE_VIEW.isOpen());
    tap("bg/baoxiangBtn2");
    // Three taps on two boxes come before the next step, so the view has to lock on the first one
    // and not wait for the answer.
    tap("bg/baoxiangBtn2");
    tap("bg/baoxiangBtn3");
    step();
    EXPECT_EQ(inspiresSent(), 1) << "a second tap would pay a second inspire";
    EXPECT_TRUE(WORLD_BOSS_INSPIRE_AWARD_VIEW.isOpen()) << "the boxes take the second taps themselves";
    EXPECT_EQ(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE).at(0).inspireType, 1);
    // Four awards are sent although the view has room for three, so the last one must be dropped.
    push<p22::sc_22006>(R"(boss_id: 1 ret: 0 buff_add_value: 1 encourage { copper: 1 }
        awards { itemId: 302005 count: 7 } awards { itemId: 1 count: 3000 } awards { itemId: 410005 count: 1 }
        awards { itemId: 302001 count: 1 })");
    step(1);
    EXPECT_TRUE(showsText("恭喜你，获得了传说中龙族守护的宝藏"));
    auto* view = WORLD_BOSS_INSPIRE_AWARD_VIEW.find<Activity::WorldBossInspireAwardView>();
    EXPECT_TRUE(view->findChild<pf::Node>("bg/award3"));
    EXPECT_FALSE(view->findChild<pf::Node>("bg/award4")) << "three at most";
    // Clears the inspire's own events, so that the result event counted below can only come from
    // closing the view.
    clearEvents();
    tap("bg/closeBtn");
    step();
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT), 1) << "the openers redraw";
}

TEST_F(BossInspire, ALaterInspireAsksWithItsDoubledPrice) {
    // One silver inspire is already made, so the next is the second and costs 2 x 98 = 196
    // crystals.
    push<p22::sc_22000>("boss_id: 1 state: 2 encourage { silver: 1 }");
    step();
    WORLD_BOSS_INSPIRE_VIEW.open();
    step(0.5);
    EXPECT_TRUE(showsText("196"));
    tap("bg/ImageYin/ImageGu");
    step(0.5);
    EXPECT_TRUE(showsText("是否花费 196水晶 进行一次鼓舞？"));
    EXPECT_EQ(inspiresSent(), 0);
    // Nothing is sent while the question is open; only this answer raises the event.
    answerBox(1);
    step(0.5);
    ASSERT_EQ(inspiresSent(), 1);
    EXPECT_EQ(events(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE).at(0).inspireType, 2);
    EXPECT_FALSE(WORLD_BOSS_INSPIRE_VIEW.isOpen());
}

// The n-th inspire of a kind costs n times its unit, however many the server says were made.
TEST_F(BossInspire, ThePriceGrowsWithTheInspiresMade) {
    // The unit is 2000 gold. Two made gives 3 x 2000 = 6000. With 2147483647 made the next is
    // number 2147483648, which costs 4294967296000: both the added one and the product leave the
    // 32-bit range.
    for (const auto& [made, shown] : {std::pair{"copper: 2", "6000"}, {"copper: 2147483647", "4294967296000"}}) {
        push<p22::sc_22000>(fmt::format("boss_id: 1 state: 2 encourage {{ {} }}", made));
        step();
        WORLD_BOSS_INSPIRE_VIEW.open();
        step(0.5);
        EXPECT_TRUE(showsText(shown)) << made;
        WORLD_BOSS_INSPIRE_VIEW.close();
        step();
    }
}

TEST_F(BossInspire, TooFewCrystalsSayWhichCurrency) {
    player().rechargingDiamond = 0;
    // One short of the 98 that a first silver inspire costs, with the other kind of crystal at
    // zero.
    player().boundDiamond = 97;
    WORLD_BOSS_INSPIRE_VIEW.open();
    step(0.5);
    tap("bg/ImageYin/ImageGu");
    EXPECT_TRUE(showsText("您所携带水晶不足，无法进行鼓舞！"));
    EXPECT_EQ(inspiresSent(), 0);
}

TEST_F(BossInspire, ATapBesideTheControlsClosesThePopups) {
    WORLD_BOSS_INSPIRE_VIEW.open();
    step(0.5);
    tap("bg/leftTime");
    step();
    EXPECT_FALSE(WORLD_BOSS_INSPIRE_VIEW.isOpen());
    WORLD_BOSS_INSPIRE_AWARD_VIEW.open({.kind = 1});
    step(0.5);
    tap("bg/descTxt");
    step();
    EXPECT_FALSE(WORLD_BOSS_INSPIRE_AWARD_VIEW.isOpen());
    EXPECT_EQ(inspiresSent(), 0);
}

TEST_F(BossInspire, ClosingWithoutAPickSendsNothing) {
    WORLD_BOSS_INSPIRE_AWARD_VIEW.open({.kind = 3});
    step(0.5);
    tap("bg/closeBtn");
    step();
    EXPECT_EQ(inspiresSent(), 0);
    // No box was picked, so there is nothing for the openers to redraw and closing stays silent.
    EXPECT_EQ(eventCount(GLOBAL_EVENT.ACTIVITY_WORLDBOSS_INSPIRE_RESULT), 0);
}

}  // namespace
}  // namespace gm
