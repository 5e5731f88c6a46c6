/*
 * Checks the VIP standing that pushes leave in the data proxy, and the proxy's lookups by level
 * and by privilege.
 */
#include "model/vip/vip_data_proxy.h"
#include "model/vip/vip_events.h"
#include "model/vip/vip_global_command.h"
#include "protocol/p12.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VipStanding : public test::ModelTest {
protected:
    Vip::VipDataProxy& vip = fw::getDataProxy<Vip::VipDataProxy>();
};

TEST_F(VipStanding, EachPushReplacesIt) {
    fw::globalCommand<Vip::VipGlobalCommand>();
    std::vector<int> levelsSeen;
    // The observer reads the level while it is being notified, so seeing 1 and then 3 proves that
    // the level is stored before watchers are told.
    const auto watch = vip.hasGetVipGiftList.observe([&] { levelsSeen.push_back(vip.getLevel()); });
    push<p20::sc_12005>("viplv: 1");
    push<p20::sc_12005>("viplv: 3 accCash: 1200 gift: 2");
    EXPECT_THAT(levelsSeen, ElementsAre(1, 3));
    EXPECT_EQ(player().vipLv, 3);
    EXPECT_EQ(vip.getTotalCharge(), 1200);
    EXPECT_EQ(vip.getVipGiftState(2), Vip::VIP_GIFT_STATE::HAS_GET);
    EXPECT_EQ(eventCount(VipConst::STATE_EVENT.UPDATE_VIP_INFO), 2);
}

TEST_F(VipStanding, AnswersAboutLevelsAndPrivileges) {
    EXPECT_EQ(vip.getMaxLevel(), 10);
    EXPECT_EQ(vip.getLevelCharge(10), 180000);
    EXPECT_EQ(vip.getLevelCharge(11), std::nullopt);
    EXPECT_THAT(vip.getFunctionList(11), IsEmpty());

    // The lowest level whose value exceeds the given one: it is open there and closed one level
    // below.
    const int opensAt = vip.functionOpenVipLv(502, 6, 0);
    EXPECT_TRUE(vip.isFunctionOpen(502, 6, opensAt));
    EXPECT_FALSE(vip.isFunctionOpen(502, 6, opensAt - 1));
    // 11 is one above the highest level and means that no level is enough, be it for too high a
    // value or an unknown function.
    EXPECT_EQ(vip.functionOpenVipLv(502, 6, 10), 11);
    EXPECT_EQ(vip.functionOpenVipLv(1, 999, 3), 11);
    // Nothing exceeds the largest int, and adding one to it would overflow.
    EXPECT_EQ(vip.functionOpenVipLv(502, 6, 2147483647), 11) << "the server's level may be any int";
    EXPECT_EQ(vip.functionOpenVipLv(502, 6, -2147483648), opensAt);
    EXPECT_GT(vip.getFunctionData(700, 18, 10), 0);
    EXPECT_EQ(vip.getFunctionData(700, 18, 11), 0);
}

}  // namespace
}  // namespace gm
