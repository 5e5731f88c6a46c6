/*
 * Checks that month card answers change the days left type by type, and that the pay limits follow
 * the player's level and the purchases already made. Each test first pushes an answer or sets the
 * state, then asks the proxies, which must reflect it at once.
 */
#include "model/charge/charge_data_proxy.h"
#include "model/charge/pay_data_proxy.h"
#include "model/core/feature_links.h"
#include "model/dungeons/dungeons_command.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using Payments = test::ModelTest;

TEST_F(Payments, MonthCardAnswersAreMerged) {
    auto& charge = fw::getDataProxy<Charge::ChargeDataProxy>();
    charge.sendData();
    EXPECT_THAT(sentIds(), testing::ElementsAre(14120));
    EXPECT_EQ(charge.chargeVo.daysLeft(1), -1);
    // The second answer names type 2 alone: that type falls from 5 to 0 while type 1 keeps its 9.
    // Before any answer a type reads -1, which is distinct from 0.
    push<p14::sc_14120>("info {type: 1 duration: 9} info {type: 2 duration: 5}");
    push<p14::sc_14120>("info {type: 2 duration: 0}");
    EXPECT_EQ(charge.chargeVo.daysLeft(1), 9);
    EXPECT_EQ(charge.chargeVo.daysLeft(2), 0);
}

TEST_F(Payments, DiscountsKeepToTheirLevelBands) {
    const auto& pay = fw::getDataProxy<PayDataProxy>();
    // The rows sit around the edges of the bands: vitality is halved at 32 and 40 but not at 31 or
    // 41, alchemy at 40 and 41.
    const struct {
        int level;
        double vitality, alchemy, doubleReward;
    } cases[] = {{31, 1, 0, 1}, {32, 0.5, 0, 1}, {40, 0.5, 0.5, 1}, {41, 1, 0.5, 0.5}, {71, 1, 0, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        player().level = each.level;
        EXPECT_EQ(pay.getVitalityPayLimit().factor, each.vitality);
        EXPECT_EQ(pay.getAlchemyPayLimit().factor, each.alchemy);
        EXPECT_EQ(pay.getDoubleTurnRewardPayLimit(), each.doubleReward);
    }
    EXPECT_EQ(pay.getAltarPayLimit(2), (PayLimit{0.8, "，12连抽8折优惠!"}));
    EXPECT_EQ(pay.getAltarPayLimit(0), PayLimit());
}

TEST_F(Payments, OnlyTheDaysFirstPurchaseIsHalfPrice) {
    const auto& pay = fw::getDataProxy<PayDataProxy>();
    EXPECT_EQ(pay.getArenaPayLimit().factor, 0.5);
    EXPECT_EQ(pay.getEquipStrengthenLimit().factor, 0.5);

    fw::globalCommand<Dungeons::DungeonsCommand>();
    push<p10::sc_10009>("info {type: 14 value: 1}");
    // This count comes through a replaceable link and not from a message, so the test swaps in a
    // function.
    featureLinks().arenaBuyFightCount = [] { return 1; };
    EXPECT_EQ(pay.getArenaPayLimit(), PayLimit());
    EXPECT_EQ(pay.getEquipStrengthenLimit(), PayLimit());
}

}  // namespace
}  // namespace gm
