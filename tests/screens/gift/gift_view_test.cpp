/*
 * Opens the welfare screen on its different pages and checks what each shows, refuses and sends. A
 * test signs a player in, pushes the state of the page concerned, opens the screen with a gift
 * type or without one, and lets a second pass so the page can build its rows. Without a gift type
 * the screen picks the page itself from what is left to take. Refusals show up in the recorded
 * boxes and toasts, while the sent requests accumulate, so an unchanged count proves that a tap
 * sent nothing.
 */
#include "screens/gift/gift_view.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/gift/gift_command.h"
#include "model/gift/gift_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p30.pb.h"
#include "screens/gift/level_view.h"
#include "screens/gift/signin_view.h"
#include "screens/gift/tier_gift_view.h"
#include "screens/pack/bag_screens.h"

namespace gm {
namespace {

using namespace testing;
using Gift::GiftView;
using Gift::SigninView;

struct Welfare : test::BagScreens {
    Welfare() { fw::globalCommand<Gift::GiftCommand>(); }

    // Gift type 9 leads to the sign-in page. The player has level 30 and 100 crystals, enough for
    // one re-sign, and the state is pushed before the screen opens.
    void open(const std::string& signIn, std::optional<int> giftType = 9) {
        signIn_("lev: 30 diamond: 100");
        push<p30::sc_30020>(signIn);
        GIFT_VIEW.open({.giftType = giftType});
        step(1);
    }
    // In open() the parameter signIn hides the inherited method of that name, so the call there
    // goes through this wrapper.
    void signIn_(const std::string& player) { BagScreens::signIn(player); }
    /// The button of the first row of that title.
    void tapButtonOf(std::string_view title) { pilot::tap(*pilot::findOnScreen(title)->parent()->child("buyButton")); }
};

TEST_F(Welfare, CountsTheReSignsLeft) {
    // The count is the day, at most 28, less one if today is still unsigned, less the days signed.
    // Day 10 with 6 signed and today open gives 10 - 1 - 6 = 3; with 7 signed and today among
    // them, 10 - 7 = 3. Day 30 gives 28 - 1 - 20 = 7.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"month: 1 day: 10 sign_days: 6 is_sign_today: 0", "可补签次数 3"},
        {"month: 1 day: 10 sign_days: 7 is_sign_today: 1", "可补签次数 3"},
        {"month: 1 day: 30 sign_days: 20 is_sign_today: 0", "可补签次数 7"},            // days 29 and 30 count as 28
        {"month: 1 day: 10 sign_days: -2147483648 is_sign_today: 0", "可补签次数 28"},  // no overflow, at most a month
    };
    for (const auto& [state, text] : cases) {
        open(state);
        EXPECT_TRUE(showsText(text)) << state;
    }
}

TEST_F(Welfare, HidesTheButtonsOnceTheMonthIsComplete) {
    open("month: 1 day: 29 sign_days: 28 is_sign_today: 1");
    EXPECT_TRUE(showsText("本月签到已全部完成"));
    // Contains with a plain string compares a whole label, so the completion text, which has the
    // word for signing inside it, does not count as the button. The re-sign count ends in a number
    // and therefore needs HasSubstr.
    EXPECT_THAT(texts(), AllOf(Not(Contains("签到")), Not(Contains("补签")), Not(Contains(HasSubstr("可补签次数")))));
}

TEST_F(Welfare, SignsOnlyAnOpenDayAndReSignsOnlyWithCrystals) {
    open("month: 1 day: 10 sign_days: 6 is_sign_today: 0");
    tap("签到");
    EXPECT_THAT(sentTexts<p30::cs_30021>(), ElementsAre("type: 1"));
    // The page changes on the server's new state, which now says that today is signed; the next
    // tap must leave the count of requests at one.
    push<p30::sc_30020>("month: 1 day: 10 sign_days: 7 is_sign_today: 1");
    tap("签到");
    EXPECT_THAT(sent<p30::cs_30021>(), SizeIs(1)) << "already signed";
    // 19 crystals do not pay for a re-sign. The sign-in state is pushed again after the new
    // sign-in, and the tap brings the offer to recharge instead of a request.
    signIn_("lev: 30 diamond: 19");
    push<p30::sc_30020>("month: 1 day: 10 sign_days: 7 is_sign_today: 1");
    tap("补签");
    EXPECT_EQ(shown.boxText(), "水晶不足，是否前往充值？");
    EXPECT_THAT(sent<p30::cs_30021>(), SizeIs(1));
}

// The server takes a re-sign's crystals without a word: the button names the price its own check uses.
TEST_F(Welfare, TheReSignButtonSaysWhatItCosts) {
    open("month: 1 day: 10 sign_days: 6 is_sign_today: 1");
    const pf::NodePtr button = pilot::findOnScreen("BtnBuMark");
    EXPECT_THAT(pilot::visibleTexts(button.get()), ElementsAre("补签", std::to_string(SigninView::RESIGN_PRICE)));
    tap("补签");
    // Type 2 is the re-sign, where an ordinary sign-in sends type 1.
    EXPECT_THAT(sentTexts<p30::cs_30021>(), ElementsAre("type: 2"));
}

TEST_F(Welfare, AnUnknownGiftTypeSaysSoAndShowsTheFirstEntry) {
    open("month: 1 day: 2 sign_days: 1 is_sign_today: 1", 5);
    // The spaces at both ends belong to the toast, since the match is on the whole text.
    EXPECT_THAT(shown.takeToasts(), Contains(" 该界面已无可领取的礼包 "));
    EXPECT_TRUE(showsText("可补签次数 0") || showsText("签到"));
}

TEST_F(Welfare, RedeemsNothingWithoutACode) {
    open("month: 1 day: 2 sign_days: 1 is_sign_today: 1", 1);
    tap("兑换");
    EXPECT_THAT(shown.takeToasts(), ElementsAre("请输入激活码"));
    // Letters and digits stay; the hyphen, the space and the Chinese characters are dropped.
    EXPECT_EQ(GiftView::cleanCode("ab-12 c中文"), "ab12c");
}

TEST_F(Welfare, OpensOnTheFirstUntakenLevelGiftAndBuysOnlyWithRechargedCrystals) {
    signIn_("lev: 55 diamond: 99 bind_dm: 1000");
    // Gifts 1 to 9 are taken, so the tenth, for level 50, is the first one left, and level 55 is
    // enough for it.
    push<p20::sc_12300>("gifts: [1, 2, 3, 4, 5, 6, 7, 8, 9]");
    GIFT_VIEW.open();  // no sign-in award waits
    step(1);
    tapButtonOf("50级");
    EXPECT_EQ(shown.boxText(), "水晶不足，是否前往充值？") << "bound crystals do not count";
    EXPECT_THAT(sent<p20::cs_12301>(), IsEmpty());
    // Answers the recharge question, so that the second tap meets the row and not the box.
    shown.answer(2);
    Util::getCharacterVO().rechargingDiamond = 100;  // exactly the price
    tapButtonOf("50级");
    EXPECT_THAT(sentTexts<p20::cs_12301>(), ElementsAre("gift_id: 10"));
}

// The welfare screen's own list takes its layer down as it makes the entry whose page it then opens.
TEST_F(Welfare, APageHoldsTouchesUntilItsListHasMadeItsFirstCard) {
    signIn_("lev: 55");
    // Steps single frames, at most 30 or one second in all, and stops as soon as the page exists.
    // One long step would run past the short time in which touches are held. The page type appears
    // in no argument, so the calls below have to name it through operator().
    const auto opensHeld = [this]<class Page>(std::optional<int> giftType) {
        GIFT_VIEW.open({.giftType = giftType});
        for (int frame = 0; frame < 30 && !fw::findView<Page>(); ++frame) step(1.0 / 30);
        EXPECT_TRUE(shown.busy.has_value()) << Page::NAME;
        step(1);
        EXPECT_FALSE(shown.busy.has_value()) << Page::NAME;
    };
    opensHeld.operator()<Gift::LevelView>(std::nullopt);
    opensHeld.operator()<Gift::ConsumeView>(4);
}

TEST_F(Welfare, ALevelGiftAboveThePlayersLevelTakesNoTouch) {
    signIn_("lev: 10");
    // With gift 1 taken the list starts at the level 15 gift, which a level 10 player cannot take
    // yet.
    push<p20::sc_12300>("gifts: [1]");
    GIFT_VIEW.open({.giftType = 8});
    step(1);
    tapButtonOf("15级");  // the first untaken
    EXPECT_THAT(sent<p20::cs_12301>(), IsEmpty());
}

// Taking the only level gift that can be taken leaves no red mark on the tabs.
TEST_F(Welfare, TheLevelGiftsMarkGoesWithTheLastGiftThatCanBeTaken) {
    signIn_("lev: 11");
    // Today's sign-in is pushed as done, and at level 11 only the level 10 gift is within reach,
    // so a single mark is expected.
    push<p30::sc_30020>("day: 5 is_sign_today: 1 month: 12");
    push<p20::sc_12300>("gifts: []");
    GIFT_VIEW.open({.giftType = 8});
    step(1);
    // Walks the whole tree below the screen and counts the visible marks. A lambda cannot call
    // itself by name, so it is handed to itself as the first argument.
    const auto marks = [] {
        int count = 0;
        const auto visit = [&](const auto& self, const pf::Node& node) -> void {
            if (node.name() == "util_notice_widget" && node.isVisible()) ++count;
            for (const auto& child : node.children()) self(self, *child);
        };
        visit(visit, *fw::getViewByName(GIFT_VIEW.name)->widget());
        return count;
    };
    // Without a mark at the start, finding none at the end would prove nothing.
    ASSERT_EQ(marks(), 1);
    tapButtonOf("10级");
    EXPECT_THAT(sentTexts<p20::cs_12301>(), ElementsAre("gift_id: 1"));
    // The answer reports success, and the list pushed after it names gift 1 as taken; the marks
    // are counted after both.
    push<p20::sc_12301>("ret: 0");
    push<p20::sc_12300>("gifts: [1]");
    step(1);
    EXPECT_EQ(marks(), 0);
}

TEST_F(Welfare, ClaimsTheFirstRechargeGiftAndThenShowsTheEntryNowInItsPlace) {
    signIn_("lev: 30");
    push<p14::sc_14112>("state: 1 charge: 60");
    GIFT_VIEW.open({.giftType = 3});
    step(1);
    EXPECT_THAT(texts(), AllOf(Contains("领取礼包"), Contains("60"), Not(Contains("前往充值"))));
    tap("领取礼包");
    EXPECT_THAT(sent<p14::cs_14113>(), SizeIs(1));
    // State 1 offers the claim and state 2 means it was taken. The entry then leaves the screen,
    // which moves on to the level gifts without a tap.
    push<p14::sc_14112>("state: 2 charge: 60");
    step(1);
    EXPECT_THAT(texts(), AllOf(Not(Contains("领取礼包")), Contains("10级"))) << "the level gifts took its place";
}

TEST_F(Welfare, DatesThePeriodFromThreeOClockOfTheOpeningDay) {
    const std::int64_t opened = Util::fromLocalTime({.year = 2026, .month = 3, .day = 1, .hour = 1});
    // One hour after opening it is 2:00, before the day turns at 3:00, so the thirty-day period
    // that ends on 1 March is still shown.
    EXPECT_EQ(SigninView::periodText(opened, opened + 3600), "活动时间：1月30日--3月1日");
    // At 4:00 the day has turned, and the new period runs from 1 March to thirty days later.
    EXPECT_EQ(SigninView::periodText(opened, opened + 3 * 3600), "活动时间：3月1日--3月31日");
}

}  // namespace
}  // namespace gm
