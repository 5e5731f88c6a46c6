/*
 * Follows a purchase on the recharge screen from the tapped offer, through the question box and
 * its answer, to the payment handed to the channel account. The fixture puts a recording cashier
 * in the shell's account, so a purchase ends as an entry in a list that the tests can compare. The
 * sign-in text sets the crystals held and pushed sc_14120 answers set the days left on a month
 * card; both can stop a purchase before it reaches the cashier.
 */
#include "screens/charge/charge_view.h"
#include "framework/runtime.h"
#include "framework/view.h"
#include "model/charge/charge_routes.h"
#include "platform/shell/shell.h"
#include "platform/widgets/scroll_view.h"
#include "protocol/p14.pb.h"
#include "screens/screens.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using namespace testing;

constexpr int CARRY_LIMIT = 9999999;

struct RecordingCashier : pf::ChannelAccount {
    void excharge(const Payment& payment) override { payments.push_back(payment); }
    std::vector<Payment> payments;
};

struct RechargeScreen : test::ModelTest {
    RechargeScreen() {
        registerScreens();
        fw::Runtime::current().shell().account = cashier;
    }

    void open(const std::string& player = "lev: 30") {
        signIn(player);
        CHARGE_VIEW.open();
        step(1);
    }

    // Scrolls the offer into view before tapping it, as an offer far down the list is not on
    // screen at first. It stops at the box that follows, so the caller has to answer that.
    void buy(int offer) {
        const auto view = fw::getViewByName(CHARGE_VIEW.name);
        const auto cell = view->child("frameLayer/ListViewContent/offer_" + std::to_string(offer));
        view->child<pf::ScrollView>("frameLayer/ListViewContent")->scrollToShow(*cell);
        step();
        tap("offer_" + std::to_string(offer));
        step(0.5);
    }

    std::shared_ptr<RecordingCashier> cashier = std::make_shared<RecordingCashier>();
};

TEST_F(RechargeScreen, ListsEveryOfferAndAsksForTheMonthCardsDays) {
    open("lev: 30 diamond: 321 bind_dm: 45");
    // Opening the screen is enough to ask for the days; nothing has been tapped yet.
    EXPECT_THAT(sent<p14::cs_14120>(), SizeIs(1));
    EXPECT_THAT(texts(), IsSupersetOf({"321", "45", "月卡", "(30天内每天领88水晶)", "可立即获得100水晶", "￥10",
                                       "高级月卡", "1980", "额外赠送4358", "￥198"}));
    fw::getViewByName(CHARGE_VIEW.name)->child<pf::ScrollView>("frameLayer/ListViewContent")->scrollToEnd();
    step();
    EXPECT_THAT(texts(), IsSupersetOf({"60", "额外赠送108", "￥6"}));
}

TEST_F(RechargeScreen, TheDaysAnswerRedrawsTheMonthCards) {
    open();
    push<p14::sc_14120>("info { type: 1 duration: 20 }");
    EXPECT_TRUE(showsText("剩余天数：20"));
    EXPECT_TRUE(showsText("￥20")) << "the advanced card was never bought";
}

TEST_F(RechargeScreen, AMonthCardIsRenewedOnlyWithThreeDaysOrFewerLeft) {
    open();
    // Four days left bring a box with OK alone, and answering it pays nothing. Three is the
    // highest count that still leads to the purchase question.
    push<p14::sc_14120>("info { type: 1 duration: 4 }");
    buy(1);
    EXPECT_EQ(shown.boxText(), "对不起，月卡剩余时间小于3天才能续费！");
    ASSERT_THAT(shown.box->buttons, ElementsAre(BUTTON::OK));
    shown.answer(1);
    EXPECT_THAT(cashier->payments, IsEmpty());

    push<p14::sc_14120>("info { type: 1 duration: 3 }");
    buy(1);
    EXPECT_EQ(shown.boxText(), "你想以￥10购买“月卡”吗？\n（可累计领取水晶天数）");
    shown.answer(1);
    ASSERT_THAT(cashier->payments, SizeIs(1));
}

TEST_F(RechargeScreen, ThePaymentCarriesTheThirteenFields) {
    open("lev: 30 user_id { high: 1 low: 5 } nick_name: '星岚'");
    buy(3);
    EXPECT_EQ(shown.boxText(), "你想以￥198购买1980水晶吗？");
    shown.answer(1);
    ASSERT_THAT(cashier->payments, SizeIs(1));
    // roleId joins both halves of user_id: 1 * 4294967296 + 5 = 4294967301. The price of 198 at
    // the rate of 10 matches the 1980 crystals in the product name.
    const pf::ChannelAccount::Payment expected = {
        {"uid", ""},          {"productName", "1980颗水晶"}, {"productDesc", "1980颗水晶"},
        {"price", "198"},     {"productCount", "1"},         {"rate", "10"},
        {"productId", "2"},   {"coinName", "充值水晶"},      {"callbackInfo", "充值"},
        {"serverId", "1002"}, {"roleName", "星岚"},          {"roleId", "4294967301"},
        {"level", "30"}};
    EXPECT_EQ(cashier->payments[0], expected);
}

TEST_F(RechargeScreen, TheCarryLimitCountsWhatThePurchaseGrantsAtOnce) {
    // Landing exactly on the limit is already refused: 9999899 + 100 = 9999999 fails, while
    // 9999898 + 100 = 9999998 pays. Offer 7 grants 168 at once, so its extra crystals count as
    // well.
    const std::vector<std::tuple<int, int, bool>> cases = {
        {CARRY_LIMIT - 100, 1, false},  // the month card's 100
        {CARRY_LIMIT - 101, 1, true},
        {CARRY_LIMIT - 168, 7, false},  // 60 and 108 extra
        {CARRY_LIMIT - 169, 7, true},
    };
    for (const auto& [crystals, offer, pays] : cases) {
        // The cashier lives through the whole loop, so the payments of the case before must go or
        // they would be counted again.
        cashier->payments.clear();
        open("lev: 30 diamond: " + std::to_string(crystals));
        buy(offer);
        shown.answer(1);
        EXPECT_EQ(cashier->payments.size(), pays ? 1u : 0u) << crystals << " and offer " << offer;
        if (!pays) EXPECT_THAT(shown.takeToasts(), ElementsAre("当前携带水晶数量过多，请使用一部分后再充值。"));
        CHARGE_VIEW.close();
    }
}

}  // namespace
}  // namespace gm
