// A new player's shops against the practice server: the welfare tabs open to him, the crystal store of his level, and
// a first recharge that makes the first-recharge gift his to take.
#include <algorithm>

#include "journeys/shop_steps.h"
#include "model/charge/charge_routes.h"
#include "model/gift/gift_data_proxy.h"
#include "model/gift/gift_routes.h"
#include "model/mall/mall_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "support/app/journey.h"
#include "support/app/newcomer.h"
#include "tables/t_gifts_table.h"

namespace gm {
namespace {

using testing::ElementsAre;

struct ShopNewcomer : test::Journey {
    static Gift::GiftDataProxy& gifts() { return fw::getDataProxy<Gift::GiftDataProxy>(); }

    void reachTown() { test::reachTown(*this); }

    /// The welfare categories from the top, 80 points apart.
    void chooseCategory(int position) {
        // Position 1 taps y 509, 2 taps 429 and 3 taps 349. The points are fixed, so a move of the
        // list on the screen must be followed here.
        pilot::tapAt({141, 509.0 - 80 * (position - 1)});
        step(0.5);
    }

    static std::vector<int> listedCategories() {
        std::vector<int> categories;
        for (const auto* row : gifts().getAllGift()) categories.push_back(row->cate);
        return categories;
    }
};

TEST_F(ShopNewcomer, SeesThreeWelfareTabsTwoPacksForSaleAndAFirstRechargeGiftOnceHeHasPaid) {
    signIn("shopper");
    reachTown();
    tap("gifts");
    awaitView(GIFT_VIEW.name);
    step(1);
    // ElementsAre checks order and length too, so a fourth category open to a new player fails
    // here.
    EXPECT_THAT(listedCategories(),
                ElementsAre(Gift::GIFT_CATE::FIRST_CHARGE, Gift::GIFT_CATE::LEVEL, Gift::GIFT_CATE::DEFAULT));
    chooseCategory(2);
    awaitText("10级");
    chooseCategory(3);
    awaitText("礼包兑换");
    // The first tab is chosen last because everything below acts on it: the gift's button is
    // absent now and is tapped there after the payment.
    chooseCategory(1);
    awaitText("充值");
    EXPECT_FALSE(pilot::showsText("领取礼包")) << "nothing paid yet";

    tap("BtnRecharge");
    awaitView(CHARGE_VIEW.name);
    step(1);
    test::payForSixtyCrystals(*this);
    await("the first-recharge gift ready",
          [] { return gifts().firstRechargeState()() == Gift::FIRST_CHARGE_GIFT_STATE::AVAILABLE; });
    // Both screens are closed by a ButtonClose. This tap must close the recharge screen alone,
    // which the assertion checks; the later one closes the welfare screen and frees the town's
    // buttons.
    tap("ButtonClose");
    step(1);
    ASSERT_TRUE(GIFT_VIEW.isOpen()) << "the recharge screen opened above the welfare screen";
    tap("领取礼包");
    await("the first-recharge gift taken",
          [] { return gifts().firstRechargeState()() == Gift::FIRST_CHARGE_GIFT_STATE::GOT; });
    awaitText("您获得了“首充礼包”，是否立即使用？");
    // Declines to use the gift, which is already taken by now: the state is GOT before the
    // question is answered.
    tap("取消");
    step(1);
    tap("ButtonClose");
    step(1);

    tap("mall");
    awaitView(UNIVERSAL_SHOP_PANEL.name);
    step(1);
    awaitText("金币袋 （今日剩余数量：10）");
    EXPECT_TRUE(pilot::showsText("大金币袋"));
    // Counts the texts equal to 购买, one for a pack on sale, so a third pack offered at this level
    // makes it 3.
    EXPECT_EQ(std::ranges::count(pilot::visibleTexts(), "购买"), 2) << "only the two packs of level 1";
}

}  // namespace
}  // namespace gm
