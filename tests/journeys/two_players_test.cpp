// Two whole clients, each a pilot process of its own, against one practice server: what one player does, the other
// sees on his own screen.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "support/app/pilot_process.h"
#include "support/app/whole_process.h"

namespace gm {
namespace {

constexpr const char* FIRST_NAME = "星岚旅人";   // demo
constexpr const char* SECOND_NAME = "星岚旅伴";  // demo2
constexpr const char* FIRST_ROW = "Lv.60 星岚旅人";
constexpr const char* SECOND_ROW = "Lv.60 星岚旅伴";
constexpr const char* FIRST_LINE = "Lv.60 星岚旅人：旅伴你好，一起冒险吧";  // in the world channel
constexpr const char* CHAT_VIEW = "Chitchat.ChitchatView";
constexpr const char* CARD_VIEW = "FriendDetail";
constexpr const char* FRIENDS_VIEW = "FriendView";
constexpr const char* TEAM_PLATFORM_VIEW = "TeamPlatformView";
constexpr const char* MY_TEAM_VIEW = "MyTeamView";
constexpr const char* INVITE_FRIEND_VIEW = "TeamInviteFriendView";
constexpr const char* APPLY_LIST_VIEW = "TeamApplyListView";
constexpr const char* HIRE_MIRROR_VIEW = "TeamHireMirrorView";
constexpr const char* MAIL_VIEW = "EmailView";
constexpr const char* RANK_VIEW = "Rank.RankMainView";

/// These texts show one after the other, as the cells of a row.
bool showsRow(test::PilotProcess& player, const std::vector<std::string>& cells) {
    const auto texts = player.texts();
    return !std::ranges::search(texts, cells).empty();
}

/// The leader's row comes first in the my-team screen.
bool leads(test::PilotProcess& player, std::string_view leaderRow, std::string_view memberRow) {
    const auto texts = player.texts();
    const auto leader = std::ranges::find(texts, leaderRow);
    return leader != texts.end() && std::find(leader, texts.end(), memberRow) != texts.end();
}

/// What the client has reported so far.
nlohmann::json reportsOf(test::PilotProcess& player) {
    return player.run("errors").at("errors");
}

/// How many visible texts are these words and nothing else.
int timesShown(test::PilotProcess& player, std::string_view words) {
    return static_cast<int>(std::ranges::count(player.texts(), words));
}

/// demo and demo2 are veterans of level 60, with every feature open.
struct TwoPlayers : testing::Test {
    test::ServerProcess server;
    test::PilotProcess first{"demo", server.address()};
    test::PilotProcess second{"demo2", server.address()};

    TwoPlayers() {
        first.signIn("demo");
        second.signIn("demo2");
    }
    /// As in every journey, a report of either client fails the test.
    void TearDown() override {
        for (auto* player : {&first, &second}) EXPECT_TRUE(reportsOf(*player).empty()) << reportsOf(*player).dump();
    }

    /// Both see the other in town; the first speaks in the world, the second asks him to be friends there and talks
    /// with him in private, and the first accepts. Each ends in his friends window.
    void meetAndBefriend() {
        first.awaitText(SECOND_NAME);
        second.awaitText(FIRST_NAME);
        EXPECT_EQ(timesShown(first, SECOND_NAME), 1) << "the second player stands in the first one's town";
        EXPECT_EQ(timesShown(second, FIRST_NAME), 1);

        openChat(first);
        write(first, "旅伴你好，一起冒险吧");
        first.awaitText("我：旅伴你好，一起冒险吧");
        second.awaitText("[世界]星岚旅人: 旅伴你好，一起冒险吧");  // the town's chat bar
        openChat(second);
        second.awaitText(FIRST_LINE);

        second.tap(FIRST_NAME);  // the name of the line opens his card
        second.awaitView(CARD_VIEW);
        second.tap("添加好友");
        second.awaitText("好友申请已发送，请耐心等待");  // and the card closes
        second.tap(FIRST_NAME);
        second.awaitView(CARD_VIEW);
        second.tap("私聊");
        write(second, "加个好友吧");
        second.awaitText("加个好友吧");

        first.tap("私聊");
        // The name alone is also that of the other's figure in town, under the chat window: a tap waits for the row.
        first.await("the second player's conversation", [&] { return showsRow(first, {SECOND_NAME, "1"}); });
        first.tap(SECOND_NAME);
        first.awaitText("加个好友吧");
        write(first, "好的，这就同意");
        second.awaitText("好的，这就同意");
        closeChat(first);

        first.tap("好友");
        first.awaitView(FRIENDS_VIEW);
        first.awaitText("在线");
        first.tap("好友申请");
        first.tap("全部同意");
        first.awaitText("成功添加3名好友");  // demo's two residents, and the second player
        first.step(1);
        first.tap("全部好友");
        first.await("the second player among the friends", [&] {
            return showsRow(first, {SECOND_NAME, "60", "在线"});
        });
        EXPECT_TRUE(first.showsText("10/45"));  // seven residents, two inviters and the second player

        closeChat(second);
        second.tap("好友");
        second.awaitView(FRIENDS_VIEW);
        second.await("the first player among the friends", [&] {
            return showsRow(second, {FIRST_NAME, "60", "在线"});
        });
        EXPECT_TRUE(second.showsText("1/45"));
    }

    /// From the friends window: a new team, whose goal is the first one offered.
    static void leadATeam(test::PilotProcess& player) {
        player.tap("friend_layer/closebtn");
        player.tap("组队");
        player.awaitView(TEAM_PLATFORM_VIEW);
        player.tap("创建队伍");
        player.awaitView(MY_TEAM_VIEW);
        player.tap("设置");
        player.tap("btnOk");
        player.awaitText("黑暗深渊(20级-100级)");
    }
    /// The second leads a team and invites the first from his friends; the first accepts, and each ends in his my-team
    /// screen.
    void joinTheSecondsTeam() {
        leadATeam(second);
        second.tap("邀请");
        second.tap("好友邀请");
        second.awaitView(INVITE_FRIEND_VIEW);
        second.awaitText(FIRST_NAME);
        second.tap("btninvite");

        first.awaitText("【星岚旅伴】邀请你加入队伍，你确定加入队伍吗？");
        first.step(0.5);  // the question's opening motion
        first.tap("btn_ok");
        second.awaitText(FIRST_ROW);
        second.tap("返回");
        first.tap("friend_layer/closebtn");
        first.tap("组队");
        first.awaitView(MY_TEAM_VIEW);
        first.awaitText(SECOND_ROW);
    }
    /// Opens the menu of a member row by a touch on its head, left of its level and name.
    static void tapHeadOf(test::PilotProcess& player, std::string_view row) {
        player.awaitText(row);
        const auto box = player.run("box " + std::string(row)).at("box");
        const double x = box.at("x").get<double>() - 48;
        const double y = box.at("y").get<double>() + box.at("height").get<double>() / 2 - 24;
        player.run(fmt::format("tapat {} {}", x, y));
        player.step(0.3);
    }
    static void write(test::PilotProcess& player, std::string_view words) {
        player.tap("点击输入");
        player.run("type " + std::string(words));
        player.tap("发送");
    }
    static void openChat(test::PilotProcess& player) {
        player.tap("chat_bg");
        player.awaitView(CHAT_VIEW);
    }
    static void closeChat(test::PilotProcess& player) {
        player.tap("fg/btn_close");
        player.step(0.5);
    }
};

TEST_F(TwoPlayers, MeetInTownTalkInTheWorldAndInPrivateAndBecomeFriends) {
    meetAndBefriend();
}

// Begins as the journey above, until both are friends; demo2 has no other friend.
TEST_F(TwoPlayers, FormATeamByAFriendsInvitationAndOneFindsTheOtherInTheRankList) {
    meetAndBefriend();
    joinTheSecondsTeam();

    first.tap("close_btn");
    first.tap("排行");
    first.awaitView(RANK_VIEW);
    first.tap("战力榜");
    first.awaitText(SECOND_NAME);
    EXPECT_TRUE(showsRow(first, {"我的排名：", "2"})) << "below the stronger second player, whose equipment counts";
}

// The leader hands the lead to the member who joined, and the new leader sends him out: both screens follow. The one
// sent out asks to come back from the new leader's card, who lets him in.
TEST_F(TwoPlayers, TheLeadIsHandedOverTheNewLeaderKicksTheOldOneAndLetsHimBackIn) {
    meetAndBefriend();
    joinTheSecondsTeam();
    // The member list makes its rows one after the other, in frames of their own: a check waits for all of them.
    first.await("the second player leading", [&] { return leads(first, SECOND_ROW, FIRST_ROW); });

    tapHeadOf(second, FIRST_ROW);
    second.tap("提升队长");
    second.tap("btn_ok");
    for (auto* player : {&first, &second}) {
        player->await("the first player leading", [&] { return leads(*player, FIRST_ROW, SECOND_ROW); });
    }
    second.tap("设置");
    second.awaitText("队员无法进行此操作。");

    tapHeadOf(first, SECOND_ROW);
    first.tap("请离队伍");
    first.tap("btn_ok");
    second.awaitView(TEAM_PLATFORM_VIEW);
    second.awaitText("创建队伍");
    first.awaitText("（人数：1/5）");
    first.await("the first player's row alone",
                [&] { return first.showsText(FIRST_ROW) && !first.showsText(SECOND_ROW); });

    second.tap("close_btn");
    openChat(second);
    second.awaitText(FIRST_LINE);  // the channel makes its rows in frames after it opens
    second.tap(FIRST_NAME);        // his line in the world channel
    second.awaitView(CARD_VIEW);
    second.tap("申请入队");
    second.awaitText("入队申请已经发送，请等待队长审批。");
    closeChat(second);
    first.tap("申请列表");
    first.awaitView(APPLY_LIST_VIEW);
    first.awaitText(SECOND_NAME);
    first.tap("同意");
    first.awaitText("（人数：2/5）");
    second.tap("组队");
    second.awaitView(MY_TEAM_VIEW);
    second.await("the first player leading", [&] { return leads(second, FIRST_ROW, SECOND_ROW); });
}

// The server tells a player by mail that a friend hired his mirror: the mail comes from that friend.
TEST_F(TwoPlayers, OneHiresTheOthersMirrorWhoReadsHisMailAboutIt) {
    meetAndBefriend();
    leadATeam(second);
    second.tap("邀请");
    second.tap("雇佣镜像");
    second.awaitView(HIRE_MIRROR_VIEW);
    second.awaitText(FIRST_NAME);
    second.tap("雇佣");
    second.tap("btn_ok");
    second.awaitText("(镜像)");

    first.tap("friend_layer/closebtn");
    first.tap("邮件");
    first.awaitView(MAIL_VIEW);
    first.tap("镜像被雇佣");
    first.awaitText("星岚旅伴雇佣了你的镜像，与你的镜像一同组队出征。");
}

}  // namespace
}  // namespace gm
