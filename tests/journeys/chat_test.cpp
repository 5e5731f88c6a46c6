#include <algorithm>

#include "framework/view.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/constants.h"
#include "model/core/unlocks.h"
#include "model/friend/friend_routes.h"
#include "platform/widgets/edit_box.h"
#include "practice_server/features.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "support/app/journey.h"

namespace gm {
namespace {

constexpr int FRIENDS_SYSTEM = 500;

struct ChatJourney : test::Journey {
    void write(std::string_view text) {
        tap("点击输入");
        pilot::type(text);
    }

    /// Reads the prologue's story on until its fight shows the skill bar, with its chat strip.
    void fightThePrologue() {
        for (int turn = 0; turn < 200 && !pilot::findOnScreen("chat_bg"); ++turn) {
            if (const auto next = pilot::findOnScreen("plot_touch")) pilot::tap(*next);
            step(0.5);
        }
    }
};

TEST_F(ChatJourney, AWorldLineComesBackAndAResidentAnswersInPrivate) {
    signIn("demo");
    step(1);
    tap("chat_bg");
    awaitView(CHITCHAT_VIEW.name);
    write("大家好，新人报到");
    tap("发送");
    awaitText("大家好，新人报到");
    write("大家好，新人报到");
    tap("发送");
    awaitText("不可发送重复内容");

    const auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    const auto resident = std::ranges::find_if(chat.worldMessageList(), [](const auto& line) {
        return !line->isSystem() && !line->nickName.empty() && line->nickName != "星岚旅人";
    });
    ASSERT_NE(resident, chat.worldMessageList().end());
    CHITCHAT_VIEW.open({.tabIndex = ChitchatConst::CHANNEL_CHAT,
                        .chaterInfo = Chitchat::ChaterInfo{(*resident)->roleId, (*resident)->nickName}});
    step(0.5);
    write("你好，一起打副本吗");
    tap("发送");
    awaitText("你好，一起打副本吗");
    await("a reply", [&] { return chat.getChatMessage((*resident)->roleId).size() >= 2; });
}

TEST_F(ChatJourney, ALineKeptWhileAwayMarksThePrivateTabUntilRead) {
    practice::World& world = server().world();
    practice::Player& demo = *practice::roleOf(world, "demo");
    const practice::Player& resident = *practice::residents(world).at(2);
    practice::sayPrivately(resident, demo, "你不在的时候我来找过你");
    signIn("demo");
    step(1);
    tap("chat_bg");
    awaitView(CHITCHAT_VIEW.name);
    const pf::Node* window = CHITCHAT_VIEW.find<fw::View>()->getLayer().get();
    EXPECT_TRUE(pilot::findOnScreen("util_notice_widget", window)) << "the private tab's mark";
    tap("私聊");
    step(1);
    EXPECT_TRUE(pilot::findOnScreen("util_notice_widget", window)) << "still unread";
    tap(resident.name);
    awaitText("你不在的时候我来找过你");
    step(0.5);
    EXPECT_FALSE(pilot::findOnScreen("util_notice_widget", window)) << "read once shown";
}

TEST_F(ChatJourney, AFriendChosenFromThePrivateTabIsMessagedFromTheCard) {
    signIn("demo");
    step(1);
    tap("chat_bg");
    awaitView(CHITCHAT_VIEW.name);
    tap("私聊");
    step(1);
    tap("选择好友");
    awaitText("在线");
    tap("铁砧老陈");
    awaitText("删除好友");
    step(0.5);
    tap("私聊");
    awaitText("选择好友");
    write("今晚一起打副本吗");
    tap("发送");
    awaitText("今晚一起打副本吗");
    const auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    ASSERT_TRUE(chat.curChaterInfo());
    EXPECT_EQ(chat.curChaterInfo()->nickName, "铁砧老陈");
    await("his answer", [&] { return chat.getChatMessage(chat.curChaterInfo()->roleId).size() >= 2; });
}

TEST_F(ChatJourney, AFaceIsSentOnTheWorldAndTheGuildTabOpensInAGuild) {
    signIn("demo");
    step(1);
    tap("chat_bg");
    awaitView(CHITCHAT_VIEW.name);
    tap("公会");
    step(0.5);
    EXPECT_FALSE(pilot::showsText("你还没有加入公会！")) << "demo leads 星岚";
    tap("世界");
    write("早上好");
    tap("functionbtn");
    step(0.5);
    tap("face05");
    tap("发送");
    EXPECT_TRUE(pilot::showsText("早上好#05")) << "the first touch only closes the faces";
    tap("发送");
    const auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    await("the line with its face", [&] {
        return std::ranges::any_of(chat.worldMessageList(), [](const auto& line) {
            return line->nickName == "星岚旅人" && line->content.find("早上好") != std::string::npos &&
                   line->content.find("05") != std::string::npos;
        });
    });
}

// Where a new role lands: the prologue's fight, whose chat strip opens the window over the battle.
TEST_F(ChatJourney, ANewRoleIsToldWhatHisLevelHasNotOpened) {
    signIn("newcomer");
    fightThePrologue();
    tap("chat_bg");
    awaitView(CHITCHAT_VIEW.name);
    tap("点击输入");
    awaitText("主角8级开启世界聊天");
    EXPECT_FALSE(dynamic_cast<pf::EditBox&>(*pilot::findOnScreen("点击输入")).isEditing())
        << "the world channel opens at level 8";
    tap("公会");
    awaitText("你还没有加入公会！");

    const auto gardenTip = Util::getSystemOpenTip(SYSTEM_ID::APPLE_GARDEN);
    ASSERT_TRUE(gardenTip);
    tap("苹果园");
    awaitText(*gardenTip);
    const auto friendsTip = Util::getSystemOpenTip(FRIENDS_SYSTEM);
    ASSERT_TRUE(friendsTip);
    tap("私聊");
    step(1);
    tap("选择好友");
    awaitText(*friendsTip);
    step(0.5);
    EXPECT_FALSE(isOpen(FRIEND_VIEW.name));
}

}  // namespace
}  // namespace gm
