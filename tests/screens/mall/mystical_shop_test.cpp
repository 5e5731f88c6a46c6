/*
 * Plays the travelling merchant's visit against scripted server answers. A test signs in, opens
 * the panel and then pushes the state of the visit, whose end time drives the countdown and whose
 * offers fill the slots. Refreshes and purchases go through a confirming box before a message is
 * sent. Success is coded differently in the answers: 1 means an open visit in `sc_36200`, while 0
 * means a refresh that worked in `sc_36201`.
 */
#include <fmt/core.h>

#include "model/core/util.h"
#include "model/mall/mall_routes.h"
#include "protocol/p36.pb.h"
#include "screens/mall/mystical_shop_panel.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;

// Goods 1: ten 经验精华 for 50 bound crystals; 2: the same for 50 crystals; 4: one 1星进化石 for 5 bound crystals.
std::string offer(int goods, int discount = 100, int flag = 0) {
    // Doubled braces print as single ones. The trailing space lets several offers be joined with +
    // into one message.
    return fmt::format("items {{ bt_item_id: {} discount: {} flag: {} }} ", goods, discount, flag);
}

struct MysticalShop : test::BagScreens {
    void open(const std::string& player, const std::string& offers, int refreshes = 0) {
        signIn(player);
        MYSTICAL_SHOP_PANEL.open();
        // Pushed after the panel opens, as the answer to its request. The visit ends an hour from
        // now, which leaves the countdown time to run.
        push<p36::sc_36200>(fmt::format("ret: 1 end_time: {} next_time: 0 refresh_times: {} {}",
                                        Util::getServerTime() + 3600, refreshes, offers));
        step(1);
    }

    bool slotShown(const std::string& path) {
        return fw::findView<Mall::MysticalShopPanel>()->child(path)->isVisible();
    }
};

TEST_F(MysticalShop, ShowsTheOffersWithTheirDiscountedPrices) {
    // Half of the price of 5 is 2.5, shown as 3, so a discounted price rounds up. The third offer
    // has flag 1 and is not for sale.
    open("lev: 30", offer(1) + offer(4, 50) + offer(2, 100, 1));
    EXPECT_THAT(texts(), IsSupersetOf({"经验精华", "1星进化石", "50", "3", "5"}));
    EXPECT_THAT(sent<p36::cs_36200>(), SizeIs(1));
    // One second of the hour has passed in `open`.
    EXPECT_TRUE(showsText("00:59:59"));
    step(1);
    EXPECT_TRUE(showsText("00:59:58"));
    EXPECT_THAT(sent<p36::cs_36201>(), IsEmpty()) << "two offers are for sale";
}

TEST_F(MysticalShop, AMerchantWhoCameSoldOutIsRefreshedAndItsOffersShow) {
    // With nothing to sell, the panel asks for a refresh of type 1 by itself; one the player pays
    // for has type 0.
    open("lev: 30", "");
    EXPECT_THAT(sentTexts<p36::cs_36201>(), ElementsAre("refresh_type: 1"));
    push<p36::sc_36201>("ret: 0 refresh_times: 0 " + offer(1) + offer(4) + offer(2));
    step(1);
    EXPECT_THAT(texts(), IsSupersetOf({"经验精华", "1星进化石"}));
}

TEST_F(MysticalShop, TheRefreshCostRisesWithTheRefreshes) {
    // The cost goes from 50 to 70 to 100 and then stays there. A count outside the steps, above or
    // below, also costs 100, and the 100 bound crystals cover every case.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "确定花费50绑定水晶手动刷新商品吗？"},   {1, "确定花费70绑定水晶手动刷新商品吗？"},
        {2, "确定花费100绑定水晶手动刷新商品吗？"},  {7, "确定花费100绑定水晶手动刷新商品吗？"},
        {-1, "确定花费100绑定水晶手动刷新商品吗？"},
    };
    for (const auto& [refreshes, question] : cases) {
        open("lev: 30 bind_dm: 100", offer(1), refreshes);
        tap("refreshBtn");
        EXPECT_EQ(shown.boxText(), question);
        shown.answer(1);
        MYSTICAL_SHOP_PANEL.close();
    }
    EXPECT_THAT(sentTexts<p36::cs_36201>(), Each("refresh_type: 0"));
    // `Each` also holds for an empty list, so the count is what proves that all five refreshes
    // were sent.
    EXPECT_THAT(sent<p36::cs_36201>(), SizeIs(5));
}

TEST_F(MysticalShop, BoundPricesTakeRechargedCrystalsTooButCrystalPricesNotBound) {
    // 10 bound and 40 recharged crystals add up to exactly the bound price of 50. The second offer
    // costs 50 recharged crystals, where only the 40 count.
    open("lev: 30 bind_dm: 10 diamond: 40", offer(1) + offer(2));
    tap("item_1/button_get");
    EXPECT_EQ(shown.boxText(), "确定用50绑定水晶兑换10个经验精华吗？");
    shown.answer(1);
    EXPECT_THAT(sentTexts<p36::cs_36202>(), ElementsAre("bt_item_id: 1"));
    tap("item_2/button_get");
    shown.answer(1);
    // The shortage is told after the purchase is confirmed, in a second box, and nothing more is
    // sent.
    EXPECT_EQ(shown.boxText(), "水晶不足，是否前往充值？");
    EXPECT_THAT(sent<p36::cs_36202>(), SizeIs(1));
}

TEST_F(MysticalShop, ClosesWhenTheVisitEnds) {
    signIn("lev: 30");
    MYSTICAL_SHOP_PANEL.open();
    // The visit ended five seconds ago, so `open` with its hour ahead does not fit here. The step
    // is a little over a second, so that a tick of the countdown falls within it.
    push<p36::sc_36200>("ret: 1 end_time: " + std::to_string(Util::getServerTime() - 5) + " " + offer(1));
    step(1.1);
    EXPECT_THAT(shown.takeToasts(), Contains("神秘商人活动结束"));
    EXPECT_FALSE(MYSTICAL_SHOP_PANEL.isOpen());
}

TEST_F(MysticalShop, RefusalsSayWhatFailed) {
    signIn("lev: 30");
    MYSTICAL_SHOP_PANEL.open();
    // Three refusals, one for each kind of answer. None of them closes the panel.
    push<p36::sc_36200>("ret: 0");
    push<p36::sc_36201>("ret: 3");
    push<p36::sc_36202>("result: 2");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("神秘商人活动未开启", "刷新失败", "购买失败"));
    EXPECT_TRUE(MYSTICAL_SHOP_PANEL.isOpen());
}

}  // namespace
}  // namespace gm
