/*
 * Drives the VIP, recharge and gift screens by taps, then checks both the texts shown and the
 * figures the client holds. The same payment steps run twice: once until the order settles, once
 * with DesktopChannel in place, where the balance must stay as it was. Each test signs in afresh
 * as "demo".
 */
#include "journeys/shop_steps.h"
#include "support/app/journey.h"

#include "app/desktop_channel.h"
#include "framework/runtime.h"
#include "model/charge/charge_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/gift/gift_routes.h"
#include "model/vip/vip_data_proxy.h"
#include "model/vip/vip_routes.h"

namespace gm {
namespace {

using RechargeJourney = test::Journey;

TEST_F(RechargeJourney, TurnsTheVipPagesRechargesSixYuanAndIsRefusedAMonthCardStillRunning) {
    signIn("demo");
    step(1);
    tap("vip");
    awaitView(VIP_VIEW.name);
    awaitText("9000/16000");
    tap("image_rightBtn");
    awaitText("VIP5");
    // The page opened on VIP4: one turn right gave VIP5, so it takes two turns left to reach VIP3.
    tap("image_leftBtn");
    tap("image_leftBtn");
    awaitText("VIP3");

    tap("button_charge");
    awaitView(CHARGE_VIEW.name);
    awaitText("剩余天数：20");
    tap("offer_1");
    awaitText("对不起，月卡剩余时间小于3天才能续费！");
    tap("btn_ok");
    step(1);

    const int crystals = Util::getCharacterVO().rechargingDiamond.get();
    test::payForSixtyCrystals(*this);
    await("the order settled", [crystals] { return Util::getCharacterVO().rechargingDiamond.get() == crystals + 60; });
    // The 9000 shown on the VIP page plus the 60 just bought.
    EXPECT_EQ(fw::getDataProxy<Vip::VipDataProxy>().getTotalCharge(), 9060);

    tap("ButtonClose");
    tap("vip");
    awaitText("9060/16000");
}

TEST_F(RechargeJourney, WithoutAPaymentChannelTheDesktopSaysItCannotPay) {
    signIn("demo");
    // Replaced before the payment steps begin, so the purchase goes through this channel.
    fw::Runtime::current().shell().account = std::make_shared<DesktopChannel>();
    step(1);
    open(CHARGE_VIEW.name);
    awaitView(CHARGE_VIEW.name);
    const int crystals = Util::getCharacterVO().rechargingDiamond.get();
    test::payForSixtyCrystals(*this);
    awaitText(DesktopChannel::NO_PAYMENT);
    step(1);
    tap("btn_ok");
    step(1);
    EXPECT_FALSE(pilot::showsText(DesktopChannel::NO_PAYMENT));
    EXPECT_TRUE(CHARGE_VIEW.isOpen());
    EXPECT_EQ(Util::getCharacterVO().rechargingDiamond.get(), crystals);
}

TEST_F(RechargeJourney, TakesTheFreeGiftOfTheVipGiftPage) {
    signIn("demo");
    step(1);
    tap("vip");
    awaitView(VIP_VIEW.name);
    tap("button_gifts");
    awaitView(VIP_GIFT_VIEW.name);
    step(1);
    tap("免费领取");
    awaitText("领取成功");
    // The message alone does not prove the state changed, so the proxy is polled as well.
    await("the taken mark",
          [] { return fw::getDataProxy<Vip::VipDataProxy>().getVipGiftState(1) == Vip::VIP_GIFT_STATE::HAS_GET; });
}

}  // namespace
}  // namespace gm
