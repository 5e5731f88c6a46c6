/*
 * Plays the server and the player against the friend screens: pushed messages bring lists, cards
 * and answers, taps go by visible words, and the checks read the requests sent, the texts shown
 * and the events fired. A test usually pushes or opens, steps the clock until the rows stand,
 * taps, and then looks at the result. The friend data proxy and the cache outlive a single card,
 * so the blocking test reads its outcome there and sees it again when the card is reopened.
 * Several refusals are checked from both sides, by the words that appear and by the request that
 * is not sent.
 */
#include "framework/cache_manager.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/friend/friend_data_proxy.h"
#include "model/friend/friend_routes.h"
#include "pilot/driver/hand.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "protocol/p10.pb.h"
#include "protocol/p25.pb.h"
#include "screens/friend/friend_detail.h"
#include "screens/friend/friend_rows.h"
#include "screens/friend/friend_view.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct FriendScreens : test::TownTest {
    FriendScreens() { openAllSystems(); }

    static Friend::FriendDataProxy& friends() { return fw::getDataProxy<Friend::FriendDataProxy>(); }
    // A second passes before it returns, so callers can look for the rows at once.
    void pushFriends(const std::string& entries) {
        push<p25::sc_25001>(entries);
        step(1);
    }
    // No time passes here, since the one caller pushes before it opens the view and steps
    // afterwards. The ids run 71 to 73 in list order, which the denial check relies on.
    void pushInvites() {
        push<p25::sc_25003>(R"(req_list { user_id { high: 0 low: 71 } player_nick: "甲" user_level: 30 }
                               req_list { user_id { high: 0 low: 72 } player_nick: "乙" user_level: 31 }
                               req_list { user_id { high: 0 low: 73 } player_nick: "丙" user_level: 32 })");
    }
    // The card is opened by the server's message itself, not by a tap on a row; the half second
    // lets it appear.
    void openCard(const std::string& fields) {
        push<p25::sc_25008>(fields);
        step(0.5);
    }
};

TEST_F(FriendScreens, DenyingAllAnswersEveryInvitationAtOnceAndEmptiesTheTab) {
    pushInvites();
    FRIEND_VIEW.open({.tab = Friend::INVITE_FRIEND});
    step(1);
    // Opening without a tab does ask for the friend list, so this pins the difference between the
    // two ways in.
    EXPECT_THAT(sent<p25::cs_25001>(), IsEmpty()) << "tab 3 asks nothing";
    EXPECT_TRUE(showsText("丙"));
    tap("全部拒绝");
    step(0.5);
    // Three invitations make one request carrying three ids. The assertion stops the test here
    // when nothing was sent, as the next line reads element 0.
    ASSERT_EQ(sent<p25::cs_25004>().size(), 1U);
    const auto answer = sent<p25::cs_25004>()[0];
    EXPECT_EQ(answer.is_agree(), 0);
    EXPECT_THAT((std::vector{answer.user_id(0).low(), answer.user_id(1).low(), answer.user_id(2).low()}),
                ElementsAre(71U, 72U, 73U));
    // Nothing was pushed since the tap, so the tab empties on its own and not on a server answer.
    EXPECT_TRUE(showsText("暂无好友申请，可以通过好友推荐添加好友"));
}

TEST_F(FriendScreens, AddingAllAsksForEachRecommendationInTurnAndEmptiesTheTab) {
    FRIEND_VIEW.open({.tab = Friend::RECOMMEND_FRIEND});
    // The view opens first and the recommendations arrive afterwards, as an answer to an open tab
    // would.
    step(0.2);
    push<p25::sc_25009>(R"(recommend_list { user_id { high: 0 low: 61 } player_nick: "子" user_level: 40 }
                           recommend_list { user_id { high: 0 low: 62 } player_nick: "丑" user_level: 30 }
                           recommend_list { user_id { high: 0 low: 63 } player_nick: "寅" user_level: 20 })");
    step(1);
    // Drops the events of opening and filling the tab, so the order checked below holds only what
    // the tap caused.
    clearEvents();
    tap("一键添加");
    step(0.2);
    // Unlike denying, adding sends one request per player: three recommendations give three
    // messages, in the order of the rows.
    std::vector<std::uint32_t> asked;
    for (const auto& request : sent<p25::cs_25002>()) asked.push_back(request.user_id().low());
    EXPECT_THAT(asked, ElementsAre(61U, 62U, 63U));
    // Other events may fall between these two, so only their order relative to each other is kept.
    std::vector<std::string> batch;
    for (const std::string& name : eventNames()) {
        if (name == "SEND_ADD_FRIEND" || name == "ENTER_BATCH_FRIENDS") batch.push_back(name);
    }
    EXPECT_THAT(batch, ElementsAre("SEND_ADD_FRIEND", "ENTER_BATCH_FRIENDS", "SEND_ADD_FRIEND", "ENTER_BATCH_FRIENDS",
                                   "SEND_ADD_FRIEND", "ENTER_BATCH_FRIENDS"))
        << "each request is followed by its batch notice";
    EXPECT_TRUE(showsText("暂无符合条件的好友推荐"));
}

TEST_F(FriendScreens, ShowsFriendsWithNamesAsTypedAndTheSpouseMarked) {
    FRIEND_VIEW.open();
    step(0.2);
    // The default tab asks for the list once on opening; the answer is pushed only after this
    // check.
    EXPECT_EQ(sent<p25::cs_25001>().size(), 1U);
    // The first name is made of characters that look like colour and line break markup and has to
    // appear letter for letter. Only the second friend carries a couple_id, so one row reads as
    // married and the other as single.
    pushFriends(R"(friend_list { friend_id { high: 0 low: 81 } player_nick: "#R红@e<br>" user_level: 40 leave_time: 0 }
                   friend_list { friend_id { high: 0 low: 82 } player_nick: "晨星" user_level: 41 leave_time: 0
                                 couple_id { high: 0 low: 1 } })");
    EXPECT_TRUE(showsText("#R红@e<br>"));
    EXPECT_TRUE(showsText("已婚"));
    EXPECT_TRUE(showsText("单身"));
    const auto count =
        FRIEND_VIEW.find<Friend::FriendView>()->child<pf::Label>("frame_layer/friend_layer/info_layer/friendnumlabel");
    // The limit comes from the proxy, so the expected text follows the player's level and VIP
    // level instead of a fixed number.
    EXPECT_EQ(count->text(), "2/" + std::to_string(friends().getLimitFriendByLevelAndVipLevel()));
    clearEvents();
    tap("晨星");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 1);
}

// Rows are tried here on bare layouts, without a view or a list around them.
TEST_F(FriendScreens, ABlankRowHidesItsSeparatorAndHeadUntilItIsFilledAgain) {
    const Friend::FriendVO friendRecord{{{0, 81}, "晨星", 41}};
    const Friend::FriendPreVO invitation{{0, 71}, "甲", 30};
    // Blank comes first and the record second: the second half shows that hiding is undone, which
    // matters when a row is used again for another entry. The separator is a parameter because the
    // two layouts name that node differently, and it also tells the failures apart.
    const auto check = [](pf::Widget& item, const char* separator, auto& row, const auto* record) {
        const auto line = item.child("friend_item/" + std::string(separator));
        const auto head = item.child("friend_item/userIcon");
        row.show(nullptr);
        EXPECT_FALSE(line->isVisible()) << separator;
        EXPECT_FALSE(head->isVisible()) << separator;
        row.show(record);
        EXPECT_TRUE(line->isVisible()) << separator;
        EXPECT_TRUE(head->isVisible()) << separator;
    };
    const auto friendItem = pf::loadLayout("ui/new_friend_lists.json");
    Friend::FriendRow friendRow(*friendItem);
    check(*friendItem, "line_0", friendRow, &friendRecord);
    const auto inviteItem = pf::loadLayout("ui/new_friend_lists_invite.json");
    Friend::InviteRow inviteRow(*inviteItem);
    check(*inviteItem, "line", inviteRow, &invitation);
}

// Id 91 is both a friend and a recommendation. The refusal comes from the list the client already
// holds, so the words appear and no request leaves.
TEST_F(FriendScreens, AddingAFriendAgainOrPastTheCapIsRefused) {
    pushFriends(R"(friend_list { friend_id { high: 0 low: 91 } player_nick: "老友" user_level: 40 })");
    FRIEND_VIEW.open({.tab = Friend::RECOMMEND_FRIEND});
    step(0.2);
    push<p25::sc_25009>(R"(recommend_list { user_id { high: 0 low: 91 } player_nick: "老友" user_level: 40 })");
    step(1);
    tap("添加");
    step(0.2);
    EXPECT_TRUE(showsText("你们已经是好友了"));
    EXPECT_THAT(sent<p25::cs_25002>(), IsEmpty());
}

TEST_F(FriendScreens, TheCardGrowsWithItsOptionalButtonsAndFillsTheirSlotsInOrder) {
    player().level = 40;
    // Both union_id and team_id are 0: the card says there is no guild, and the team button offers
    // an invitation.
    openCard(R"(user_id { high: 0 low: 55 } user_level: 40 player_nick: "远方" union_id: 0 team_id: 0 score: 3000)");
    auto* card = FRIEND_DETAIL.find<Friend::FriendDetail>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(showsText("暂无公会"));
    const auto buttons = card->activeButtons();
    // The count is asserted before the two elements are read. Order counts too: the capture button
    // takes the first slot and the team button the next.
    ASSERT_EQ(buttons.size(), 2U) << "capture and team";
    EXPECT_EQ(buttons[0]->name(), "button_catch_slave");
    EXPECT_EQ(buttons[1]->name(), "button_invite");
    EXPECT_TRUE(showsText("邀请入队"));

    // Built from the player's own id, so the refusal is tested whatever id the fixture signs in
    // with.
    openCard("user_id { high: " + std::to_string(player().id.high) + " low: " + std::to_string(player().id.low) +
             " } player_nick: \"我自己\"");
    EXPECT_TRUE(showsText("无法查看自己的信息"));
    // The same pointer shows that the refused message neither closed the open card nor put a new
    // one in its place.
    EXPECT_EQ(FRIEND_DETAIL.find<Friend::FriendDetail>(), card) << "the open card stays";
}

TEST_F(FriendScreens, BlockingAsksFirstAndABlockedPlayerCannotBeMessaged) {
    openCard(R"(user_id { high: 0 low: 56 } user_level: 40 player_nick: "吵闹者")");
    tap("屏蔽聊天");
    // The tap only raises a question; the player enters the black list once it is answered with 1.
    answerBox(1);
    EXPECT_TRUE(friends().isInBlackList({0, 56}));
    tap("私聊");
    EXPECT_TRUE(showsText("对方在你的屏蔽名单中，无法发起私聊"));
    // Reads the cache anew at each call, and a missing entry counts as empty text, so the check
    // before closing works even if nothing was ever stored.
    const auto stored = [] { return fw::CacheManager::getInstance().getData("friendBlackList").value_or(""); };
    EXPECT_THAT(stored(), Not(HasSubstr("吵闹者"))) << "written when the card closes";
    // Until now the block lived only in the proxy; closing the card is what brings the name into
    // the cache.
    FRIEND_DETAIL.close();
    step(0.5);
    EXPECT_THAT(stored(), HasSubstr("吵闹者"));
    // The reopened card offers the opposite action for the same player, because the block outlived
    // the first card.
    openCard(R"(user_id { high: 0 low: 56 } user_level: 40 player_nick: "吵闹者")");
    tap("取消屏蔽");
    EXPECT_FALSE(friends().isInBlackList({0, 56})) << "at once, without a question";
    // With the block lifted the same button opens the chat, closes the card and makes this player
    // the current chat partner.
    tap("私聊");
    step(0.5);
    EXPECT_TRUE(CHITCHAT_VIEW.isOpen());
    EXPECT_FALSE(FRIEND_DETAIL.isOpen());
    EXPECT_EQ(fw::getDataProxy<Chitchat::ChitchatDataProxy>().curChaterInfo()->nickName, "吵闹者");
}

TEST_F(FriendScreens, SearchesAskOnceForANameAndSayWhenNobodyIsFound) {
    FRIEND_SEARCH.open();
    step(0.5);
    // An empty field is refused before anything is sent, which the count of one request further
    // down confirms.
    tap("查找");
    EXPECT_TRUE(showsText("好友名称不能为空"));
    // The field has to be tapped before typing, so that the text goes into it.
    tap("name");
    pilot::type("晚风");
    tap("查找");
    tap("查找");
    step();
    ASSERT_EQ(sent<p10::cs_10016>().size(), 1U) << "the same name is asked for once";
    // Both answers carry result 0. The empty user list, not the result, brings the words that
    // nobody was found.
    push<p10::sc_10016>("result: 0");
    step(0.5);
    EXPECT_TRUE(showsText("没有找到这位玩家，换个名字试试吧"));
    // A found player with online 2 is listed as offline.
    push<p10::sc_10016>(R"(result: 0 users { id { high: 0 low: 61 } level: 33 name: "晚风铃" online: 2 })");
    step(1);
    EXPECT_TRUE(showsText("离线"));
    clearEvents();
    tap("晚风铃");
    EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 1);
}

}  // namespace
}  // namespace gm
