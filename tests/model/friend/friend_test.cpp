/*
 * Plays the server's friend messages and the interface's global events against the friend command
 * and proxy, then checks the lists, the requests sent and the toasts. Much of it concerns the
 * batch window: ENTER_BATCH_FRIENDS opens it, the answers that follow are gathered into one text,
 * and it closes by time. The block list goes another way, through the local cache, and has to be
 * loaded explicitly.
 */
#include "framework/cache_manager.h"
#include "model/core/global_events.h"
#include "model/core/text_format.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/friend/friend_command.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_events.h"
#include "model/friend/friend_routes.h"
#include "protocol/p10.pb.h"
#include "protocol/p25.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Friends : public test::ModelTest {
protected:
    Friends() { fw::globalCommand<Friend::FriendCommand>(); }

    // Looked up on every call instead of being held as a reference, so a call after restart()
    // reaches the proxy that is current then.
    static Friend::FriendDataProxy& friends() { return fw::getDataProxy<Friend::FriendDataProxy>(); }

    // The blanks on both sides let this be joined to text such as "type: 2" without running into
    // the number.
    static std::string user(int low) { return formatText(" user_id {high: 0 low: %d} ", {low}); }
    static std::string entry(int low, int level, const std::string& more = {}) {
        return formatText("friend_list {friend_id {high: 0 low: %d} user_level: %d %s} ", {low, level, more});
    }
    // Keeps the order of the records but just the low half of the ids, which is enough where the
    // high half is 0.
    template <class Records>
    static std::vector<int> idsOf(const Records& records) {
        std::vector<int> ids;
        for (const auto& each : records) ids.push_back(static_cast<int>(each.id.low));
        return ids;
    }
};

TEST_F(Friends, KeepTheirOrderThroughUpdates) {
    push<p25::sc_25001>(entry(1, 50, "leave_time: 9") + entry(2, 20) + entry(3, 20) + entry(4, 30) + entry(4, 1) +
                        entry(5, 1, "leave_time: 9 couple_id {high: 0 low: 1001}"));
    // Friend 5 leads through the couple_id in spite of level 1. Those without a leave_time follow
    // by descending level, and friend 1 comes last at level 50 because of its leave_time. The
    // second entry for 4, at level 1, is dropped; had it replaced the first, 4 would stand behind
    // 3 and 2.
    EXPECT_THAT(idsOf(friends().getFriendList()), ElementsAre(5, 4, 3, 2, 1));

    // Type 1 adds, type 2 removes and type 3 changes a friend. Friend 2 is already known, so this
    // add leaves its level at 20 instead of 99.
    push<p25::sc_25010>("type: 1 " + entry(2, 99));
    push<p25::sc_25010>("type: 2 " + entry(3, 0));
    push<p25::sc_25010>("type: 3 " + entry(4, 30, "leave_time: 9"));
    push<p25::sc_25007>(user(5));
    // Friend 4 now has a leave_time and falls behind friend 1, who has one too but a higher level.
    EXPECT_THAT(idsOf(friends().getFriendList()), ElementsAre(2, 1, 4));
    EXPECT_EQ(friends().searchOneFriend({0, 2})->level, 20);
    EXPECT_EQ(friends().friendUpdateType, Friend::FriendUpdate::CHANGED);
    EXPECT_EQ(eventCount(GLOBAL_EVENT.UPDATE_FRIEND_LIST), 5);
}

TEST_F(Friends, AreSelectedForHiringAndProposing) {
    player().level = 50;
    push<p25::sc_25001>(entry(1, 45, "sex: 2 team_estimate: 1") + entry(2, 45, "sex: 1 team_estimate: 2") +
                        entry(3, 46, "sex: 2 couple_id {high: 0 low: 9}") + entry(4, 39, "sex: 2") + entry(5, 60));
    fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo().hiredFriendIDList = {{0, 5}};
    // The bound is five below the player's level, here 45, so friend 3 at 46 is left out. Friend 5
    // at 60 is over it as well, but is listed at the end for having been hired already.
    EXPECT_THAT(idsOf(friends().getFriendListByCondition()), ElementsAre(2, 1, 4, 5));
    EXPECT_TRUE(friends().getFriendListByCondition().back().hired);
    // Friend 2 has the other sex, friend 3 has a couple_id, friend 4 is at level 39 and friend 5
    // gives no sex, which leaves friend 1.
    EXPECT_THAT(idsOf(friends().getMarryInviteFriendList()), ElementsAre(1));
    EXPECT_EQ(friends().getLimitFriendByLevelAndVipLevel(), 45);

    player().level = std::numeric_limits<int>::min();  // a server's level, which overflowed the bound below it
    // Had the subtraction wrapped round to a large number, all five would pass. With the bound
    // kept low, the hired friend is left, who is listed whatever the level.
    EXPECT_THAT(idsOf(friends().getFriendListByCondition()), ElementsAre(5));
}

TEST_F(Friends, AOneKeyAddShowsOneText) {
    std::string recommended;
    // Recommendations are ordered by descending level, and equal levels keep their order of
    // arrival: 3 at 40, then 1 and 4 at 30, then 2 at 20.
    for (const auto& [low, level] : {std::pair{1, 30}, {2, 20}, {3, 40}, {4, 30}})
        recommended += formatText("recommend_list {%s user_level: %d} ", {user(low), level});
    push<p25::sc_25009>(recommended);
    sendGlobalEvent(GLOBAL_EVENT.ENTER_BATCH_FRIENDS);
    for (int type : {0, 2, 2, 3}) push<p25::sc_25002>(formatText("type: %d", {type}) + user(1));
    // The text for type 2 appears within the window, before any time has passed, and the second
    // type 2 does not repeat it.
    EXPECT_THAT(shown.takeToasts(), ElementsAre("好友申请已发送，请耐心等待"));
    EXPECT_THAT(idsOf(friends().getFriendRecommendList()), ElementsAre(3, 1, 4, 2));

    // A success starts a short countdown that ends the batch, so after 1.1 seconds the same answer
    // speaks for itself again and friend 1 is gone from the recommendations.
    step(1.1);
    push<p25::sc_25002>("type: 2" + user(1));
    push<p25::sc_25002>("type: 5");
    EXPECT_THAT(shown.toasts, ElementsAre("好友申请已发送，请耐心等待", "不能添加自己为好友"));
    EXPECT_THAT(idsOf(friends().getFriendRecommendList()), ElementsAre(3, 4, 2));
}

TEST_F(Friends, RefusalsInABatchAreSilentAndAnUnansweredBatchEndsByItself) {
    sendGlobalEvent(GLOBAL_EVENT.ENTER_BATCH_FRIENDS);
    for (int type : {0, 1}) push<p25::sc_25002>(formatText("type: %d", {type}) + user(1));
    step(1.1);
    push<p25::sc_25002>("type: 0" + user(1));
    EXPECT_THAT(shown.takeToasts(), IsEmpty()) << "refusals neither speak nor end the batch";
    // Refusals do not start the short countdown, so the window was still open at 1.1 seconds. By
    // 5.1 seconds it has closed without any success, and a refusal shows its text again.
    step(4);
    push<p25::sc_25002>("type: 1" + user(1));
    EXPECT_THAT(shown.takeToasts(), ElementsAre("对方的好友数量已达上限")) << "the batch has ended";
}

TEST_F(Friends, AddAnswersInAnAcceptWindowShowNothing) {
    push<p25::sc_25003>("req_list {" + user(1) + "}");
    sendGlobalEvent(GLOBAL_EVENT.ENTER_BATCH_FRIENDS);
    // The first answer makes this a batch of accepts. The type 2 after it would speak in a batch
    // of adds; here it is silent and not counted, so the sum is 1.
    push<p25::sc_25004>("type: true" + user(1));
    push<p25::sc_25002>("type: 2" + user(2));
    push<p25::sc_25002>("type: 3" + user(3));
    EXPECT_THAT(shown.takeToasts(), IsEmpty());
    step(1.1);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("成功添加1名好友"));
}

TEST_F(Friends, AOneKeyAcceptIsSummedUp) {
    // Invitation 3 comes twice but is held once: a single answer for it further down clears it
    // from the list.
    for (int low : {1, 2, 3, 3}) push<p25::sc_25003>("req_list {" + user(low) + "}");
    sendGlobalEvent(GLOBAL_EVENT.RESPOND_ADD_FRIEND, {{{0, 1}, {0, 2}}, true});
    EXPECT_THAT(sentTexts<p25::cs_25004>(),
                ElementsAre("user_id { high: 0 low: 1 } user_id { high: 0 low: 2 } is_agree: 1"));
    sendGlobalEvent(GLOBAL_EVENT.ENTER_BATCH_FRIENDS);
    push<p25::sc_25004>("type: true" + user(1));
    push<p25::sc_25004>("type: false" + user(2));
    push<p25::sc_25004>("type: true" + user(3));
    EXPECT_THAT(shown.toasts, IsEmpty());
    step(1.1);
    // Accepted invitations leave the list, while the refused answer for 2 leaves its invitation in
    // place and out of the sum.
    EXPECT_THAT(idsOf(friends().getFriendInviteList()), ElementsAre(2));

    // The window has closed, so this accept gets its own text. It also removes the last
    // invitation, which turns the note off.
    push<p25::sc_25004>("type: true" + user(2));
    EXPECT_THAT(shown.toasts, ElementsAre("成功添加2名好友", "添加好友成功"));
    EXPECT_FALSE(events(Friend::FRIEND_EVENT.FRIEND_INVITE_NOTE).back());
}

TEST_F(Friends, LookingAtOthers) {
    sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, {0, 7});
    EXPECT_EQ(lastSent<p25::cs_25008>().user_id().low(), 7u);
    push<p25::sc_25008>(user(7) + "team_id: 3");
    EXPECT_EQ(opened(FRIEND_DETAIL).at(0).team_id, 3);

    push<p10::sc_10016>("users {id {high: 0 low: 7} online: 1}");
    push<p10::sc_10016>("result: 4");
    push<p10::sc_10016>("result: 7");
    push<p10::sc_10014>("result: 1");
    // The failed searches after the first bring no users, and they must not empty the result
    // already found.
    EXPECT_THAT(idsOf(friends().friendSearchList), ElementsAre(7));
    EXPECT_THAT(shown.toasts, ElementsAre("查找条件过于模糊，无法查找~", "还不能查看离线好友信息"));
    EXPECT_EQ(eventCount(GLOBAL_EVENT.SET_FRIEND_BASE_INFO), 0);
}

TEST_F(Friends, TheBlockListSurvivesRunsThatNeverLoadIt) {
    // The values are chosen to strain the stored text: a high half beyond the signed 32-bit range,
    // and a name with a quotation mark and non-ASCII characters. Adding the same player twice
    // keeps one entry.
    const Friend::BlockedPlayer blocked{{4000000000, 7}, "吵\"闹", 30, 900, {0, 8}};
    friends().addToBlackList(blocked);
    friends().addToBlackList(blocked);
    // These runs open the player's cache but never call getData(), so their list is empty. Neither
    // may write that empty list over the stored one.
    for (int run = 0; run < 2; ++run) {
        restart();
        fw::CacheManager::getInstance().init(Id64{0, 1001});
        EXPECT_FALSE(friends().isInBlackList(blocked.roleId));
    }
    friends().getData();
    EXPECT_THAT(friends().friendBlackList(), ElementsAre(blocked));

    // A cut-off array, an object in place of the array, and an array with entries of the wrong
    // type. Loading any of them must also clear the list loaded before, not leave it standing.
    for (const char* broken : {"[", "{}", R"([1, {"roleId": {"high": "x"}}])"}) {
        fw::CacheManager::getInstance().setData("friendBlackList", broken);
        friends().getData();
        EXPECT_THAT(friends().friendBlackList(), IsEmpty()) << broken;
    }
}

TEST_F(Friends, IntimacyHasTheLevelOfTheRangeThatHoldsIt) {
    // Levels cover steps of 500 with the upper end included: 500 is still level 1 and 501 is level
    // 2. Zero has a level of its own, amounts beyond the last step stay at 20, and a negative
    // amount has none.
    const std::pair<int, std::optional<int>> cases[] = {{0, 0},     {1, 1},     {500, 1},    {501, 2},
                                                        {9500, 19}, {9501, 20}, {20000, 20}, {-1, std::nullopt}};
    for (const auto& [intimacy, level] : cases) {
        EXPECT_EQ(Friend::FriendDataProxy::getIntimacyLevel(intimacy), level) << intimacy;
    }
}

}  // namespace
}  // namespace gm
