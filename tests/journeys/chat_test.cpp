/*
 * Plays the chat window as a player would, for the demo role and for a newcomer, and checks the
 * results on screen and in the chat data proxy. World lines, private talks with residents and
 * friends, the unread mark, faces, the guild tab and the level locks each get a journey that signs
 * in first and opens the window from the chat strip. The last test needs no sign-in: it lays out
 * the residents' lines at both strip widths and checks where they break.
 */
#include <algorithm>

#include "framework/view.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/constants.h"
#include "model/core/unlocks.h"
#include "model/friend/friend_routes.h"
#include "platform/base/utf8.h"
#include "platform/widgets/edit_box.h"
#include "practice_server/features.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/voices.h"
#include "practice_server/server.h"
#include "support/app/journey.h"
#include "ui/chat/chat_bar.h"
#include "ui/text/rich_text_field.h"

namespace gm {
namespace {

constexpr int FRIENDS_SYSTEM = 500;
namespace WIRE = Chitchat::WIRE_CHANNEL;

struct ChatJourney : test::Journey {
    // Leaves the text in the box unsent, so that a test can add a face or look at it first;
    // sending is a separate tap.
    void write(std::string_view text) {
        tap("点击输入");
        pilot::type(text);
    }

    /// Reads the prologue's story on until its fight shows the skill bar, with its chat strip.
    void fightThePrologue() {
        // Gives up after 200 turns of half a second, and does not fail by itself; a strip that
        // never appeared shows up at the caller's next tap on it.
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
    // The same words a second time are meant to be refused.
    write("大家好，新人报到");
    tap("发送");
    awaitText("不可发送重复内容");

    const auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    // Takes the first line spoken by somebody else. System lines and nameless ones have nobody to
    // answer, and without the check on demo's own name the line just sent could be chosen.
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
    // The line just sent counts as one, so a second means that an answer has come.
    await("a reply", [&] { return chat.getChatMessage((*resident)->roleId).size() >= 2; });
}

TEST_F(ChatJourney, ALineKeptWhileAwayMarksThePrivateTabUntilRead) {
    practice::World& world = server().world();
    practice::Player& demo = *practice::roleOf(world, "demo");
    const practice::Player& resident = *practice::residents(world).at(2);
    // Said on the server before demo signs in, so the line has to be kept for him and delivered
    // later.
    practice::sayPrivately(resident, demo, "你不在的时候我来找过你");
    signIn("demo");
    step(1);
    tap("chat_bg");
    awaitView(CHITCHAT_VIEW.name);
    // Searches for the mark are confined to this window's layer, so that a mark elsewhere on the
    // screen, such as in the town, cannot satisfy or spoil the checks.
    const pf::Node* window = CHITCHAT_VIEW.find<fw::View>()->getLayer().get();
    EXPECT_TRUE(pilot::findOnScreen("util_notice_widget", window)) << "the private tab's mark";
    tap("私聊");
    step(1);
    // Opening the tab only lists the talks. The mark goes once the resident's own talk is chosen
    // and his line shown.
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
    // This tap is on the friend's card, unlike the earlier one on the window's tab, and it leads
    // back to the chat with him as the partner.
    tap("私聊");
    awaitText("选择好友");
    write("今晚一起打副本吗");
    tap("发送");
    awaitText("今晚一起打副本吗");
    const auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    // Stops the test here if no partner is set, since the lines below dereference the optional.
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
    // With the face panel open, this tap closes it and the text stays in the box as 早上好#05; the
    // second tap sends it.
    tap("发送");
    EXPECT_TRUE(pilot::showsText("早上好#05")) << "the first touch only closes the faces";
    tap("发送");
    const auto& chat = fw::getDataProxy<Chitchat::ChitchatDataProxy>();
    await("the line with its face", [&] {
        // Looks for the words and the face's number separately, so the test does not depend on how
        // the sent line marks up a face.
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
    // The cast to a reference throws if the node found is not an edit box, so a wrong match cannot
    // pass as a box that is not being edited.
    EXPECT_FALSE(dynamic_cast<pf::EditBox&>(*pilot::findOnScreen("点击输入")).isEditing())
        << "the world channel opens at level 8";
    tap("公会");
    awaitText("你还没有加入公会！");

    // The expected words come from getSystemOpenTip itself and are not written out here. An empty
    // result would mean there is no tip to wait for, so it is asserted first.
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
    // The tip alone is not enough: the refused tap must not have opened the friends window either.
    EXPECT_FALSE(isOpen(FRIEND_VIEW.name));
}

// The residents' words are ours: in the town's strip and in a battle's smaller one, each of their lines shows whole on
// one line of the entry or ends where a phrase does ("升阶卷轴又不 / 够用了" split a word), and a face at its end
// stands beside its last words ("又砸坏一把锤子 / 😭" left it alone on a line).
TEST_F(ChatJourney, TheResidentsLinesBreakBetweenPhrasesInEitherChatStrip) {
    // Held as UTF-32, so each mark is one element and can be compared with the last character of a
    // line.
    constexpr std::u32string_view PHRASE_ENDS = U"，。！？；：、…";
    practice::World& world = server().world();
    for (practice::Player* resident : practice::residents(world)) {
        // Collects what this resident can be heard saying: his world lines, four replies and his
        // greeting, each with the channel it is laid out for.
        std::vector<std::pair<int, std::string>> said;
        for (std::string& words : practice::worldLinesOf(world, *resident)) said.emplace_back(WIRE::WORLD, words);
        for (int line = 0; line < 4; ++line)
            said.emplace_back(WIRE::PRIVATE, practice::nextReply(world, *resident, Id64{}));
        said.emplace_back(WIRE::PRIVATE, practice::greetingOf(world, *resident));
        for (const auto& [channel, words] : said) {
            const auto line = std::make_shared<Chitchat::ChatLine>(Chitchat::ChatLine{
                .type = channel, .roleId = resident->id, .nickName = resident->name, .content = words});
            // Each line is laid out at both widths, since one that breaks well in the wide strip
            // may split a word in the narrow one.
            for (const double width : {ChatPlugin::MAIN_WIDTH, ChatPlugin::COMPACT_WIDTH}) {
                const auto field = pf::make<RichTextField>();
                field->setText(ChatPlugin::composeLines({line}, width), width, ChatPlugin::FONT_SIZE, LCColor::WHITE,
                               RichTextField::ALL_LINES, ChatPlugin::LEADING);
                const std::vector<std::u32string> lines = field->lineTexts();
                // The entry's line break ends its last line; a line of faces alone holds no words.
                EXPECT_EQ(field->getLineNum(), static_cast<int>(lines.size()) + 1)
                    << resident->name << ": " << words << " at " << width << " leaves a face alone on a line";
                // The last line is left out, as it ends where the words do. Writing index + 1 on
                // the left keeps the unsigned size from wrapping round when there are no lines.
                for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
                    EXPECT_NE(PHRASE_ENDS.find(lines[index].back()), std::u32string_view::npos)
                        << resident->name << ": " << words << " at " << width << ", after "
                        << pf::utf8::encode(lines[index]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace gm
