/*
 * Runs the VIP gift list on the model fixture, which is why the screens and both commands are
 * registered here. It checks the number of rows, the hold on input while the list starts, the
 * progress to the next level and the free gift's way from button to mark. The VIP push is the
 * source of what is shown, also while the view is open.
 */
#include "framework/view.h"
#include "model/gift/gift_command.h"
#include "model/gift/gift_routes.h"
#include "model/vip/vip_global_command.h"
#include "protocol/p12.pb.h"
#include "screens/gift/vip_view.h"
#include "screens/screens.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using namespace testing;

struct VipGifts : test::ModelTest {
    VipGifts() {
        registerScreens();
        fw::globalCommand<Vip::VipGlobalCommand>();
        fw::globalCommand<Gift::GiftCommand>();
    }

    // The VIP state is pushed before the view opens. The reference is good only while the view
    // stays open.
    Gift::VipView& open(const std::string& player, const std::string& vip) {
        signIn(player);
        push<p20::sc_12005>(vip);
        VIP_GIFT_VIEW.open();
        step(1);
        return *fw::findView<Gift::VipView>();
    }
};

TEST_F(VipGifts, ListsNineLevelsBelowVipEightAndEveryLevelFromThere) {
    EXPECT_EQ(open("lev: 30", "viplv: 7 accCash: 30000").cellCount(), 9);
    VIP_GIFT_VIEW.close();
    EXPECT_EQ(open("lev: 30", "viplv: 8 accCash: 50000").cellCount(), 11);
}

TEST_F(VipGifts, InputWaitsUntilTheListStartsItsRows) {
    // Does not use open(), whose one second step would pass the half second hold before it could
    // be seen.
    signIn("lev: 30");
    VIP_GIFT_VIEW.open();
    ASSERT_TRUE(shown.busy);
    EXPECT_EQ(shown.busy->delay, 0.5);
    step(1);
    EXPECT_FALSE(shown.busy);
}

TEST_F(VipGifts, ShowsTheRechargeStillNeeded) {
    // 8000 halved is 4000, so 3000 paid leaves 1000 to go.
    open("lev: 30 old_user: 1", "viplv: 4 accCash: 3000");
    EXPECT_THAT(texts(), IsSupersetOf({"3000/4000", "再充值1000", "即可成为VIP5"})) << "half of 8000 for an old player";
    // At VIP 10 only the total is shown, with no further level to pay for.
    push<p20::sc_12005>("viplv: 10 accCash: 200000");
    EXPECT_TRUE(showsText("200000"));
    EXPECT_FALSE(showsText("再充值1000"));
    push<p20::sc_12005>("viplv: 4 accCash: -2147483648");
    step();
    // 4000 + 2147483648 = 2147487648, more than a 32-bit int holds, so the difference needs a
    // wider type.
    EXPECT_TRUE(showsText("再充值2147487648")) << "the server's total may be any int";
}

TEST_F(VipGifts, TheFreeGiftIsTakenAndItsMarkFollowsTheVipPush) {
    open("lev: 30", "viplv: 0 accCash: 0");
    tap("免费领取");
    EXPECT_THAT(sentTexts<p20::cs_12006>(), ElementsAre("id: 1"));
    // The answer brings only the toast; the button gives way to the mark once a VIP push lists
    // gift 1.
    push<p20::sc_12006>("id: 1 ret: 0");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("领取成功"));
    EXPECT_TRUE(showsText("免费领取")) << "until the VIP push";
    push<p20::sc_12005>("viplv: 0 accCash: 0 gift: 1");
    step(0.5);
    EXPECT_TRUE(fw::findView<Gift::VipView>()->child("list")->findChild("subitem1/hasGetLbl")->isVisible());
    // A result other than 0 is told as a reason, here that the level is too low.
    push<p20::sc_12006>("id: 3 ret: 3");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("等级不足"));
}

}  // namespace
}  // namespace gm
