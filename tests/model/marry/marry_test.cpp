/*
 * Checks how marriage news from the server turns into the state kept in marryVo and into views and
 * toasts. A pushed state names the spouse, whose details are then asked for through the friend
 * module and matched by id when they return. Proposals pass through the blacklist and a list that
 * waits for the end of a battle. Other modules read the divorce state through featureLinks, so the
 * tests ask there too.
 */
#include "model/core/feature_links.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/friend/friend_command.h"
#include "model/friend/friend_data_proxy.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "protocol/p10.pb.h"
#include "protocol/p38.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Marriage : public test::ModelTest {
protected:
    // Asking for the network part once puts its message handlers in place before the first push;
    // the result itself is not needed.
    Marriage() { marriage.net(); }

    // The trailing space lets several proposals be joined into one message. The date decides which
    // is the oldest.
    static std::string proposal(int low, int date) {
        return formatText("req {friend_id {high: 0 low: %d} friend_name: 'p%d' date: %d} ", {low, low, date});
    }

    Marry::MarryDataProxy& marriage = fw::getDataProxy<Marry::MarryDataProxy>();
};

TEST_F(Marriage, ASpouseWhoseIdHasAZeroHalfIsLookedUp) {
    fw::globalCommand<Friend::FriendCommand>();
    // An id counts as empty when both halves are 0. With {0, 7} just the high half is, and the
    // spouse must still be looked up.
    push<p28::sc_38000>("marriage_state: 1 couple_id {high: 0 low: 0}");
    EXPECT_THAT(sentIds(), IsEmpty());
    // A married player takes no proposals, so the one that comes along is dropped.
    push<p28::sc_38000>("marriage_state: 2 couple_id {high: 0 low: 7} reqlist {friend_name: 'late'}");
    EXPECT_EQ(lastSent<p10::cs_10015>().user_id().low(), 7u);
    EXPECT_THAT(marriage.marryVo.requestList, IsEmpty());

    push<p10::sc_10015>("user_id {high: 0 low: 7} star: 3 equip {template_id: 900001} equip {template_id: 901001}");
    // This answer is about somebody else and must leave the spouse's star at 3.
    push<p10::sc_10015>("user_id {high: 0 low: 8} star: 1");
    EXPECT_EQ(marriage.marryVo.coupleSuitId, 901001);
    EXPECT_EQ(marriage.marryVo.coupleStarlv, 3);
}

TEST_F(Marriage, TellsHowADivorceStands) {
    const auto dayAgo = Util::getServerTime() - 24 * 3600;
    // One second short of a day does not count as over, while exactly 24 hours does. Without a
    // requester's id the partner is taken to have asked; 1001 is the player's own id.
    push<p28::sc_38000>(formatText("marriage_state: 3 marriage_date: %d", {dayAgo + 1}));
    EXPECT_FALSE(marriage.marryOver24Hour());
    EXPECT_EQ(featureLinks().divorceState(), DivorceState::REQUESTED_BY_PARTNER);
    push<p28::sc_38000>(formatText("marriage_state: 3 marriage_date: %d req_divorce_id {high: 0 low: 1001}", {dayAgo}));
    EXPECT_TRUE(marriage.marryOver24Hour());
    EXPECT_EQ(marriage.marryDate(), "2025-06-10");
    EXPECT_EQ(featureLinks().divorceState(), DivorceState::REQUESTED_BY_ME);

    push<p28::sc_38000>("marriage_state: 0");
    EXPECT_TRUE(marriage.isDivorcing());
}

TEST_F(Marriage, TheOldestProposalShowsOnceAfterTheBattle) {
    fw::getDataProxy<Friend::FriendDataProxy>().addToBlackList({{0, 9}});
    beginBattle();
    // Proposal 9 is the oldest, but its sender is on the blacklist: it is refused at once, even
    // during the battle, and never queued.
    push<p28::sc_38002>(proposal(1, 50) + proposal(2, 40) + proposal(9, 10));
    // A repeated proposal does not replace the first. Had the date 20 been taken over, p1 and not
    // p2 would be shown as the oldest.
    push<p28::sc_38002>(proposal(1, 20));
    EXPECT_THAT(opened(MARRY_RESPONSE_VIEW), IsEmpty());
    endBattle();
    // Asserted, not merely expected, because the next line reads the first element.
    ASSERT_EQ(opened(MARRY_RESPONSE_VIEW).size(), 1u);
    EXPECT_EQ(opened(MARRY_RESPONSE_VIEW)[0].friend_name, "p2");
    EXPECT_EQ(marriage.marryVo.requestList.size(), 2u);
    EXPECT_THAT(sentTexts<p28::cs_38003>(), ElementsAre("agree: false friend_id { high: 0 low: 9 } refuse_reason: 1"));
}

TEST_F(Marriage, ShowsTheOutcomes) {
    int weddings = 0;
    const auto watch = marriage.wedded.observe([&] { ++weddings; });
    push<p28::sc_38001>("result: 17");
    push<p28::sc_38001>("result: 55");
    push<p28::sc_38004>("type: 1");
    push<p28::sc_38004>("type: 2");
    push<p28::sc_38005>("agree: true");
    push<p28::sc_38006>("result: 1");
    // The friend's name is itself a format mark and has to come out as it is, so it may be
    // inserted as text but never read as a format.
    push<p28::sc_38008>("type: 1 friend_name: '%s'");
    push<p28::sc_38008>("type: 2 friend_name: '甲'");
    EXPECT_THAT(shown.toasts,
                ElementsAre("你已经向该玩家求过婚", "您已发起离婚申请！", "不是夫妻",
                            "恭喜！%s已与你成为夫妻，成功获得结婚戒指！", "您已成功与甲解除夫妻关系，恢复单身！"));
    EXPECT_EQ(weddings, 1);
    EXPECT_FALSE(marriage.isMeMarry());
}

}  // namespace
}  // namespace gm
