/*
 * Signs a player in, pushes an sc_12005 message with a VIP level and a recharge total, and checks
 * what the VIP page then shows. The fixture's open() does the shared setup, and its other helpers
 * look the view up by type on each call, so they work only while the page is open. Arrow taps, a
 * later push and the recharge button then change that state.
 */
#include "screens/vip/vip_view.h"
#include "framework/view.h"
#include "model/charge/charge_routes.h"
#include "model/vip/vip_global_command.h"
#include "model/vip/vip_routes.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "protocol/p12.pb.h"
#include "screens/screens.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using namespace testing;

struct VipScreen : test::ModelTest {
    VipScreen() {
        registerScreens();
        fw::globalCommand<Vip::VipGlobalCommand>();
    }

    // The sign-in and the push come before the view opens, so its first display already has both.
    // The reference belongs to a live view: don't use it once the page has closed.
    Vip::VipView& open(const std::string& player, const std::string& vip) {
        signIn(player);
        push<p20::sc_12005>(vip);
        VIP_VIEW.open();
        step(1);
        return *fw::findView<Vip::VipView>();
    }

    std::string picture(const std::string& path) {
        return fw::findView<Vip::VipView>()->child<pf::Image>("frame_layer/" + path)->picture();
    }
    bool visible(const std::string& path) {
        return fw::findView<Vip::VipView>()->child("frame_layer/" + path)->isVisible();
    }
    bool enabled(const std::string& path) {
        return fw::findView<Vip::VipView>()->child("frame_layer/" + path)->isEnabled();
    }
};

TEST_F(VipScreen, ALevelZeroPlayerSeesTheFirstPageAndWhatTheNextLevelCosts) {
    auto& view = open("lev: 10", "viplv: 0 accCash: 50");
    // Level 0 has no page of its own, so the pages start at 1 and the left arrow has nowhere to
    // go.
    EXPECT_EQ(view.shownLevel(), 1);
    EXPECT_FALSE(enabled("image_leftBtn"));
    EXPECT_TRUE(enabled("image_rightBtn"));
    EXPECT_THAT(texts(), IsSupersetOf({"50/100", "再充值", "50", "即可升级为", "VIP2"}));
    EXPECT_EQ(picture("vipLevelImg"), "vip_level_0.png");
    EXPECT_EQ(picture("vipLevelBgImg"), "97_97_vip_bg_1.png");
    EXPECT_EQ(picture("vip_value"), "vip_level_1.png");
    EXPECT_FALSE(visible("image_jinDu/Label_oldPlayerPrice"));
    EXPECT_TRUE(showsText("1.累计充值100水晶即可享受以下特权")) << "level 0's privileges are never listed";
}

TEST_F(VipScreen, AnOldPlayerPaysHalfTheThreshold) {
    open("lev: 10 old_user: 1", "viplv: 0 accCash: 30");
    // Half of 100 is 50, so 50 - 30 leaves 20 to pay, while the progress text keeps the full
    // threshold.
    EXPECT_THAT(texts(), IsSupersetOf({"30/100", "50(老玩家特权)", "20"}));
    EXPECT_TRUE(visible("image_jinDu/image_redline"));
}

TEST_F(VipScreen, WhatIsLeftToRechargeIsNeverBelowNothing) {
    open("lev: 10", "viplv: 0 accCash: 150");
    EXPECT_TRUE(showsText("0")) << "a total past the threshold leaves nothing to recharge";
    // 100 - (-2147483648) is 2147483748, one hundred more than a 32-bit int's maximum plus one, so
    // the subtraction needs a wider type.
    open("lev: 10", "viplv: 0 accCash: -2147483648");
    EXPECT_TRUE(showsText("2147483748"));
}

TEST_F(VipScreen, TheTopLevelHasNoNextLine) {
    auto& view = open("lev: 10 old_user: 1", "viplv: 10 accCash: 200000");
    EXPECT_EQ(view.shownLevel(), 10);
    EXPECT_FALSE(enabled("image_rightBtn"));
    EXPECT_THAT(texts(), IsSupersetOf({"当前已是最高级", "200000/200000"}));
    EXPECT_FALSE(visible("label_rechargeValue"));
    EXPECT_FALSE(visible("image_jinDu/Label_oldPlayerPrice")) << "no half price at the top";
    EXPECT_EQ(picture("vipLevelImg"), "vip_level_10.png");
}

TEST_F(VipScreen, ArrowsTurnPagesAndAPushReturnsToTheCurrentLevel) {
    auto& view = open("lev: 10", "viplv: 3 accCash: 1000");
    tap("image_rightBtn");
    tap("image_rightBtn");
    EXPECT_EQ(view.shownLevel(), 5);
    EXPECT_TRUE(showsText("VIP4"));
    tap("image_leftBtn");
    EXPECT_EQ(view.shownLevel(), 4);
    // The player has paged to 4 by now; the push brings the page back to level 3 as well as
    // updating the total.
    push<p20::sc_12005>("viplv: 3 accCash: 1200");
    EXPECT_EQ(view.shownLevel(), 3);
    EXPECT_TRUE(showsText("1200/3000"));
}

TEST_F(VipScreen, RechargeClosesItAndOpensTheRechargeScreen) {
    open("lev: 10", "viplv: 1 accCash: 100");
    tap("button_charge");
    step(1);
    EXPECT_EQ(fw::findView<Vip::VipView>(), nullptr);
    EXPECT_NE(fw::getViewByName(CHARGE_VIEW.name), nullptr);
}

}  // namespace
}  // namespace gm
