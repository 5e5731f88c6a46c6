#include "journeys/shop_steps.h"
#include "support/app/journey.h"

#include "model/charge/charge_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/gift/gift_data_proxy.h"
#include "model/gift/gift_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/edit_box.h"

namespace gm {
namespace {

struct WelfareJourney : test::Journey {
    static Gift::GiftVo& record() { return fw::getDataProxy<Gift::GiftDataProxy>().giftVo; }

    void typeCode(std::string_view code) {
        tap("code");
        pilot::type(code);
        pilot::tapAt({568, 620});
        step();
    }
};

TEST_F(WelfareJourney, SignsReSignsTakesTheFirstRechargeAndALevelGiftAndRedeemsACode) {
    signIn("demo");
    step(1);
    tap("gifts");
    awaitView(GIFT_VIEW.name);
    step(1);
    awaitText("活动时间：6月9日--7月9日");  // the month began on the world's first day, two days ago
    awaitText("可补签次数 2");
    tap("签到");
    await("today signed", [] { return record().isSign() == 1 && record().beSignDay() == 1; });
    EXPECT_TRUE(pilot::showsText("可补签次数 2"));
    tap("补签");
    await("a missed day made up", [] { return record().beSignDay() == 2; });
    awaitText("可补签次数 1");

    pilot::tapAt({141, 429});  // the first-recharge gift, which demo may take
    step(0.5);
    tap("领取礼包");
    await("the first-recharge gift taken", [] {
        return fw::getDataProxy<Gift::GiftDataProxy>().firstRechargeState()() == Gift::FIRST_CHARGE_GIFT_STATE::GOT;
    });
    awaitText("您获得了“首充礼包”，是否立即使用？");
    tap("取消");
    awaitText("50级");  // its entry has gone, and the level gifts now in its place show

    tap("领取");  // the first free one: gifts up to level 50 are taken, that of 50 is for sale
    awaitText("已领取");

    pilot::tapAt({141, 189});  // the fifth category now, the codes
    step(0.5);
    typeCode("xing-lan 2026");
    tap("兑换");
    awaitText("输入的激活码错误，请重新输入（字母要大写）");
    EXPECT_TRUE(pilot::showsText("xinglan2026")) << "the code stays, cleaned";

    std::static_pointer_cast<pf::EditBox>(pilot::findOnScreen("PanelCode/code"))->setText("");
    typeCode("XINGLAN2026");
    tap("兑换");
    await("the box emptied", [] { return !pilot::showsText("XINGLAN2026"); });
    awaitText("您获得了“新手礼包”，是否立即使用？");
    tap("取消");
    tap("兑换");
    awaitText("请输入激活码");
}

TEST_F(WelfareJourney, TakesADailyRechargeTierRechargesMoreAndTakesASpendingTier) {
    signIn("demo");  // 600 crystals spent and 300 recharged today
    step(1);
    tap("gifts");
    awaitView(GIFT_VIEW.name);
    step(1);
    pilot::tapAt({141, 269});  // the fourth category, the daily recharge
    awaitText("今天已充值300水晶，再充值700水晶即可获得豪华充值礼包");
    tap("领取");  // the first of the two that 300 reaches
    await("the first recharge tier taken", [] { return record().gotDailyChargeList == std::vector<int>{1}; });
    awaitText("您获得了“普通充值礼包”，是否立即使用？");
    tap("取消");

    tap("充值");
    awaitView(CHARGE_VIEW.name);
    EXPECT_TRUE(GIFT_VIEW.isOpen()) << "the daily-recharge tab leaves the welfare screen open";
    step(1);
    test::payForSixtyCrystals(*this);
    await("today's recharge counted", [] { return record().dailyChargeDm == 360; });
    tap("ButtonClose");
    awaitText("360/1000");

    pilot::tapAt({141, 189});  // the spending gifts
    awaitText("今天已经消费600水晶,再消费400水晶，即可获得 3级消费礼包");
    tap("领取");
    await("a spending tier taken", [] { return record().gotConsumeList == std::vector<int>{1}; });
}

}  // namespace
}  // namespace gm
