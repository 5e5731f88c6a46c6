#include "model/gift/gift_routes.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using UseGift = test::BagScreens;

TEST_F(UseGift, SpendsOnePackOnceTheBagHoldsIt) {
    USE_GIFT_VIEW.open({.templateId = GIFT, .amount = 3});
    EXPECT_TRUE(showsText("您获得了“宝石袋”，是否立即使用？"));
    tap("使用");
    EXPECT_TRUE(USE_GIFT_VIEW.isOpen());

    pushItems({{7, GIFT, 3}});
    tap("使用");
    EXPECT_THAT(sentTexts<p14::cs_14004>(), testing::ElementsAre("id { high: 0 low: 7 } num: 1"));
    EXPECT_FALSE(USE_GIFT_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
