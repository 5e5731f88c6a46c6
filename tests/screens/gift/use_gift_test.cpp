/*
 * Tests the popup that offers to use a gift just received, over the bag fixture and without
 * additions of its own. It covers the use request, the hold on an open guide and the taps beside
 * the popup.
 */
#include "model/core/guide_pauses.h"
#include "model/gift/gift_routes.h"
#include "model/pack/pack_routes.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using UseGift = test::BagScreens;

TEST_F(UseGift, SpendsOnePackOnceTheBagHoldsIt) {
    USE_GIFT_VIEW.open({.templateId = GIFT, .amount = 3});
    EXPECT_TRUE(showsText("您获得了“宝石袋”，是否立即使用？"));
    // The bag does not hold the gift yet, so there is no item id to send: the popup stays open and
    // nothing goes out, as the single request below confirms.
    tap("使用");
    EXPECT_TRUE(USE_GIFT_VIEW.isOpen());

    pushItems({{7, GIFT, 3}});
    tap("使用");
    // Id 7 comes from the bag, and one pack is used although three were received.
    EXPECT_THAT(sentTexts<p14::cs_14004>(), testing::ElementsAre("id { high: 0 low: 7 } num: 1"));
    EXPECT_FALSE(USE_GIFT_VIEW.isOpen());
}

TEST_F(UseGift, HoldsAnOpenGuideUntilAnswered) {
    guidePauses().setGuideOpen(true);
    USE_GIFT_VIEW.open({.templateId = GIFT, .amount = 1});
    EXPECT_EQ(guidePauses().guideCount(), 1) << "the guide's target may lie under the popup";
    tap("取消");
    // The hold is checked after a step, which lets the closing go through.
    step();
    EXPECT_EQ(guidePauses().guideCount(), 0);
}

// It waits for its answer, holding the gains and the guide: a tap beside it reaches nothing under it.
TEST_F(UseGift, TakesTheTapsBesideItUntilAnswered) {
    PACK_VIEW.open();
    step(0.5);
    USE_GIFT_VIEW.open({.templateId = GIFT, .amount = 1});
    step(0.2);
    tap("button_close");
    step(0.2);
    EXPECT_TRUE(PACK_VIEW.isOpen()) << "the bag's close button lies beside the popup";
    EXPECT_TRUE(USE_GIFT_VIEW.isOpen());
    tap("取消");
    step(0.2);
    EXPECT_FALSE(USE_GIFT_VIEW.isOpen());
    // The same tap now closes the bag, which shows that the earlier one was aimed at a working
    // button and was stopped by the popup.
    tap("button_close");
    step(0.2);
    EXPECT_FALSE(PACK_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
