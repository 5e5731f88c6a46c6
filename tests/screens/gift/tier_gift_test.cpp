/*
 * Checks the two tiered pages, spending and daily recharge: which card can be claimed, how the
 * progress and the hint read, and what a claim sends. A test sets the fixture's message texts
 * first and then calls open(), which signs in, pushes both totals and shows the page. Cards are
 * found by the words of their threshold, so a card scrolled out of sight also tells where the list
 * stands.
 */
#include "model/charge/charge_routes.h"
#include "model/gift/gift_command.h"
#include "model/gift/gift_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p14.pb.h"
#include "protocol/p40.pb.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;

constexpr int SPENDING = 4;
constexpr int DAILY_RECHARGE = 6;

struct TierGifts : test::BagScreens {
    TierGifts() { fw::globalCommand<Gift::GiftCommand>(); }

    // Pushes both totals whichever page is asked for, so changes to spending or recharge have to
    // be made before the call.
    void open(int giftType) {
        signIn("lev: 50 diamond: 100");
        push<p14::sc_14110>(spending);
        push<p40::sc_40001>(recharge);
        GIFT_VIEW.open({.giftType = giftType});
        step(1);
    }
    /// The claim button of the card whose threshold reads so.
    pf::Node* claimOf(std::string_view threshold) {
        // The raw pointer is good only while the card stands, so tests look the button up again
        // after a redraw.
        return pilot::findOnScreen(threshold)->parent()->child("ButtonGet").get();
    }

    std::string spending = "dm: 600 bind_dm: 0";
    std::string recharge = "dm: 300";
};

TEST_F(TierGifts, EachSpendingCardShowsItsStateAndTheHintNamesTheNextTier) {
    // 400 and 100 bound make 500: exactly the second tier, and 500 short of the third at 1000.
    spending = "dm: 400 bind_dm: 100 type: [1]";  // bound crystals count too
    open(SPENDING);
    // The first tier is already taken, so the list scrolls past its card to the second.
    EXPECT_FALSE(showsText("消费50水晶获得")) << "the list moved to the first tier to claim";
    EXPECT_TRUE(claimOf("消费500水晶获得")->isVisible()) << "500 exactly reaches the second tier";
    EXPECT_TRUE(showsText("500/1000"));
    EXPECT_THAT(texts(), Contains(HasSubstr("今天已经消费500水晶,再消费500水晶，即可获得 3级消费礼包")));
    pilot::tap(*claimOf("消费500水晶获得"));
    EXPECT_THAT(sentTexts<p14::cs_14111>(), ElementsAre("type: 2"));
}

TEST_F(TierGifts, EveryTierTakenOrReachedFillsTheBarAndDropsTheHint) {
    // Two ways to a full bar: in the first case every tier is taken, in the second the total
    // reaches them all although three are unclaimed. Only the second leaves something to claim, so
    // only there is the first card scrolled away.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"dm: 2500 type: [1, 2, 3, 4]", true},  // nothing to claim: the list is not moved
        {"dm: 3000 type: [1]", false},          // moved to the second tier
    };
    for (const auto& [state, firstShown] : cases) {
        spending = state;
        open(SPENDING);
        EXPECT_TRUE(showsText("100%")) << state;
        EXPECT_THAT(texts(), Not(Contains(HasSubstr("今天已经消费")))) << state;
        EXPECT_EQ(showsText("消费50水晶获得"), firstShown) << state;
        // Closed so that the next case opens the screen afresh with its own state.
        GIFT_VIEW.close();
    }
}

TEST_F(TierGifts, TheRechargeCardsClaimByTypeAndMarkWhatWasTaken) {
    recharge = "dm: 300 type: [1]";
    open(DAILY_RECHARGE);
    // 300 crystals reach the second tier exactly and lack 700 for the third. Progress is written
    // only on the card not yet reached, not on those at 100 and 300.
    EXPECT_THAT(texts(), AllOf(Contains("300/1000"), Not(Contains("100/100")), Not(Contains("300/300"))));
    EXPECT_THAT(texts(), Contains(HasSubstr("今天已充值300水晶，再充值700水晶即可获得豪华充值礼包")));
    EXPECT_FALSE(claimOf("充值100水晶获得")->isVisible()) << "taken: the mark shows instead";
    pilot::tap(*claimOf("充值300水晶获得"));
    EXPECT_THAT(sentTexts<p40::cs_40002>(), ElementsAre("type: 2"));
    push<p40::sc_40002>("result: 0");
    // The result alone does not say what was taken; this list adds type 2, and the claim button
    // goes.
    push<p40::sc_40001>("dm: 300 type: [1, 2]");
    step(1);
    EXPECT_FALSE(claimOf("充值300水晶获得")->isVisible()) << "the answer redraws the open tab";
    EXPECT_THAT(sent<p40::cs_40001>(), Not(IsEmpty()));
}

TEST_F(TierGifts, TheSpendingTabGivesWayToTheRechargeScreenAndTheDailyTabStaysBeneathIt) {
    open(SPENDING);
    tap("充值");
    EXPECT_TRUE(CHARGE_VIEW.isOpen());
    EXPECT_FALSE(GIFT_VIEW.isOpen());
    // Has to be closed here, or the second half would find the recharge screen open before its own
    // tap.
    CHARGE_VIEW.close();
    open(DAILY_RECHARGE);
    tap("充值");
    EXPECT_TRUE(CHARGE_VIEW.isOpen());
    EXPECT_TRUE(GIFT_VIEW.isOpen());
}

}  // namespace
}  // namespace gm
