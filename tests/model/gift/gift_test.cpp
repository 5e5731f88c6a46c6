/*
 * Gives the gift proxy the totals, the gifts already taken and the claim results that the server
 * sends, and checks which tabs and gifts it offers next. The player's level and the first recharge
 * decide the tabs; the amounts spent or recharged today decide the daily tiers. Claim answers lead
 * either to a toast or to a fresh request for the list concerned.
 */
#include <limits>

#include "model/gift/gift_data_proxy.h"
#include "model/gift/gift_events.h"
#include "model/vip/vip_data_proxy.h"
#include "protocol/p12.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p40.pb.h"
#include "support/model/model_test.h"
#include "tables/t_gifts_table.h"
#include "tables/t_vip_gift_table.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gifts : public test::ModelTest {
protected:
    // The constructor body runs after the member initialisers, so gifts is already bound here
    // although it is declared further down.
    Gifts() { gifts.net(); }

    std::vector<int> tabs() const {
        std::vector<int> categories;
        for (const auto* row : gifts.getAllGift()) categories.push_back(row->cate);
        return categories;
    }

    Gift::GiftDataProxy& gifts = fw::getDataProxy<Gift::GiftDataProxy>();
};

TEST_F(Gifts, TheTabsFollowLevelAndFirstRecharge) {
    using namespace Gift::GIFT_CATE;
    player().level = 5;
    EXPECT_THAT(tabs(), ElementsAre(FIRST_CHARGE, LEVEL, DEFAULT));
    EXPECT_TRUE(gifts.giftAvailable());
    // State 2 means the first recharge gift is settled: nothing is left to take at level 5, and
    // its tab is missing from the list at level 40.
    push<p14::sc_14112>("state: 2");
    EXPECT_FALSE(gifts.giftAvailable());
    player().level = 40;
    EXPECT_THAT(tabs(), ElementsAre(SIGNIN, LEVEL, DAILY_CHARGE, CONSUME, DEFAULT));
    EXPECT_FALSE(gifts.judgeGiftOpen(VIP));
}

// At the highest level a server can send, the first gift to take is the lowest level's, and the gift of the level
// after is looked for without wrapping.
TEST_F(Gifts, TheVipGiftOfTheHighestLevelIsTheFirstToTake) {
    fw::getDataProxy<Vip::VipDataProxy>().update(std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(gifts.vipEnableGift(), tables::all<tables::VipGift>().front());
}

TEST_F(Gifts, DailyGiftsFollowTodaysTotals) {
    push<p14::sc_14110>("dm: 20 bind_dm: 30");
    EXPECT_EQ(gifts.firstAvailableConsumeGift().value().position, 1);
    // The type field holds the positions already taken. With 1 taken and 499 too little for the
    // next tier, nothing is available and position 2 is the one to aim for.
    push<p14::sc_14110>("dm: 499 type: 1");
    EXPECT_FALSE(gifts.anyConsumeGiftAvailable());
    EXPECT_EQ(gifts.firstUnAvailableConsumeGift().value().position, 2);

    push<p40::sc_40001>("dm: 300 type: 1");
    EXPECT_EQ(gifts.firstAvailableDailyChargeGift().value().position, 2);
    push<p40::sc_40001>("dm: 1000 type: [1, 2, 3]");
    EXPECT_FALSE(gifts.hasDailyChargeGiftLeft());
    // The total is unsigned on the wire; one above the largest int still reaches every tier.
    push<p40::sc_40001>("dm: 3000000000");
    // This message names no positions taken, and it replaces the earlier list instead of adding to
    // it, so position 1 is on offer again.
    EXPECT_EQ(gifts.firstAvailableDailyChargeGift().value().position, 1);
}

TEST_F(Gifts, LevelGiftsRaiseTheNoticeAfterTheDaysFirstRead) {
    player().level = 50;
    push<p20::sc_12300>("gifts: [1, 2, 3, 99]");
    EXPECT_EQ(gifts.firstCanGetLevelGiftId(), 4);
    EXPECT_EQ(gifts.levelGiftNumber(), 13);
    // The order of these two calls matters: the first reading of the day answers false and is
    // remembered, so the same question answers true straight afterwards.
    EXPECT_FALSE(gifts.giftNoticeAvailable());
    EXPECT_TRUE(gifts.giftNoticeAvailable());

    push<p20::sc_12300>("gifts: [4, 5, 6, 7, 8, 9]");
    EXPECT_TRUE(gifts.giftNoticeAvailable());
    gifts.fristOpenLevelGiftView = false;
    EXPECT_FALSE(gifts.giftNoticeAvailable());
    // A day not yet signed raises the notice by itself, with the level gift part still switched
    // off.
    push<p30::sc_30020>("day: 3 is_sign_today: 0");
    EXPECT_TRUE(gifts.giftNoticeAvailable());
}

TEST_F(Gifts, OnlyASuccessfulClaimAsksAgain) {
    push<p14::sc_14101>("result: 21");
    push<p14::sc_14111>("result: 1");
    push<p40::sc_40002>("result: 7");
    push<p20::sc_12301>("ret: 3");
    // Four refusals give three texts, so one of them is silent, and none leads to a request.
    EXPECT_THAT(shown.toasts, ElementsAre("激活码已过期", "礼包已经领取", "等级不足"));
    EXPECT_THAT(sentIds(), IsEmpty());

    push<p14::sc_14101>("result: 0");
    push<p14::sc_14111>("result: 0");
    push<p40::sc_40002>("result: 0");
    push<p14::sc_14113>("result: 0");
    // The first three successes each ask for their own list again, in the order of the answers;
    // the 14113 answer sends nothing.
    EXPECT_THAT(sentIds(), ElementsAre(14100, 14110, 40001));
    EXPECT_EQ(eventCount(GIFT_EVENT.GET_GIFT_SUCESS), 1);
}

TEST_F(Gifts, SigningAMissedDayWithoutCrystalsOffersARecharge) {
    int doubled = 0;
    const auto watch = gifts.signinDoubled.observe([&] { ++doubled; });
    // Result 13 means too few crystals. For type 1 it passes without a box or a toast; for type 2,
    // the missed day, it brings both.
    push<p30::sc_30021>("type: 1 result: 13 is_double: 1");
    EXPECT_FALSE(shown.box);
    push<p30::sc_30021>("type: 2 result: 13");
    EXPECT_TRUE(shown.box);
    EXPECT_THAT(shown.toasts, ElementsAre("水晶不足"));
    push<p30::sc_30021>("type: 1 result: 0 is_double: 1");
    // The refused answer above also carried is_double, so a count of 1 shows that doubling is
    // announced for a successful signing alone.
    EXPECT_EQ(doubled, 1);
}

}  // namespace
}  // namespace gm
