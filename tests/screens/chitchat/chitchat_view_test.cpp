/*
 * Runs the chat window inside the town, with typed text and taps going in on one side and pushed
 * server messages on the other. What the player sends is read back from the cs_18001 requests by
 * channel and words, and what arrives is read from the texts on screen. Drafts and received lines
 * outlive the window, so several tests close and reopen it to see what comes back. The channel
 * number on the wire is checked as a literal: 1 for world, 3 for private and 4 for team.
 */
#include "screens/chitchat/chitchat_view.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/speech_plugin.h"
#include "model/core/unlocks.h"
#include "model/core/world_status.h"
#include "model/friend/friend_routes.h"
#include "pilot/driver/hand.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "protocol/p18.pb.h"
#include "screens/chitchat/chat_speech.h"
#include "screens/chitchat/items_panel.h"
#include "support/app/town_test.h"
#include "support/scripted_phone.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

using Chitchat::ChitchatView;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ChatWindow : test::TownTest {
    ChitchatView& open(ChitchatArgs args = {}) {
        CHITCHAT_VIEW.open(std::move(args));
        step(0.5);
        return *CHITCHAT_VIEW.find<ChitchatView>();
    }
    // Finds the input by its placeholder words; the tests call this while the box is still empty.
    void write(const std::string& text) {
        pilot::tap("点击输入");
        pilot::type(text);
    }
    void pushWorld(const std::string& lines) { push<p18::sc_18001>("channel: 1 " + lines); }
    using Line = std::pair<int, std::string>;
    /// Channel and words of each line sent.
    std::vector<Line> sentLines() const {
        std::vector<Line> lines;
        for (const auto& request : sent<p18::cs_18001>()) lines.emplace_back(request.channel(), request.msg());
        return lines;
    }
};

TEST_F(ChatWindow, SendsWhatIsTypedOnTheTabsChannelAndRefusesARepeat) {
    ChitchatView& window = open();
    EXPECT_EQ(window.selectedTab(), ChitchatConst::CHANNEL_WORLD);
    write("大家好#01");
    tap("发送");
    step();
    EXPECT_THAT(sentLines(), ElementsAre(Line(1, "大家好#01")));
    EXPECT_EQ(window.editBox().text(), "");

    write("大家好#01");
    tap("发送");
    step();
    EXPECT_TRUE(showsText("不可发送重复内容"));
    EXPECT_EQ(sentLines().size(), 1U);
    EXPECT_EQ(window.editBox().text(), "") << "cleared all the same";

    // The refused repeat has emptied the box, so this tap meets the check for empty text and not
    // the one for repeats.
    tap("发送");
    EXPECT_TRUE(showsText("请输入聊天内容!"));
}

TEST_F(ChatWindow, RefusesTheWorldBelowLevelEightExceptToANoviceGuide) {
    player().level = 7;
    ChitchatView& window = open({.tabIndex = ChitchatConst::CHANNEL_TEAM});
    write("求组队");
    // The draft belongs to the window and not to a tab: what was typed under team is what the
    // world tab now tries to send.
    tap("世界");
    tap("发送");
    step();
    EXPECT_TRUE(showsText("主角8级开启世界聊天"));
    EXPECT_THAT(sentLines(), IsEmpty());
    EXPECT_EQ(window.editBox().text(), "求组队") << "the text stays";

    window.closeView();
    step();
    // Set before the window opens again, because the level rule is read when a tab is chosen and
    // not when a line is sent.
    player().gmLevel = 1;
    open();
    tap("发送");
    step();
    EXPECT_THAT(sentLines(), ElementsAre(Line(1, "求组队"))) << "and came back";
}

TEST_F(ChatWindow, ReadsTheInputRulesWhenATabIsChosenAndTellsThemUntilThen) {
    player().level = 7;
    open();
    // Raising the level while the world tab is already shown changes nothing yet. Going to team
    // and back chooses the tab anew, and only then does level 8 count.
    player().level = 8;
    tap("发送");
    step();
    EXPECT_TRUE(showsText("主角8级开启世界聊天")) << "the rules as the world tab last set them";
    tap("组队");
    tap("世界");
    write("八级了");
    tap("发送");
    step();
    EXPECT_THAT(sentLines(), ElementsAre(Line(1, "八级了")));
}

TEST_F(ChatWindow, KeepsTheTabShownWhenTheGuildOrTheGardenIsRefused) {
    // The player has no guild. Asked for at opening, the guild tab gives way to world; tapped
    // later, it leaves the tab that was shown, here team, and a line sent afterwards goes out on
    // that tab's channel.
    ChitchatView& window = open({.tabIndex = ChitchatConst::CHANNEL_UNION});
    EXPECT_EQ(window.selectedTab(), ChitchatConst::CHANNEL_WORLD) << "opens on world";
    tap("组队");
    tap("公会");
    step(0.2);
    EXPECT_TRUE(showsText("你还没有加入公会！"));
    EXPECT_EQ(window.selectedTab(), ChitchatConst::CHANNEL_TEAM);
    write("来人");
    tap("发送");
    step();
    EXPECT_THAT(sentLines(), ElementsAre(Line(4, "来人"))) << "team is 4 on the wire";
}

TEST_F(ChatWindow, ANewcomerIsToldWhenTheGardenAndFriendsOpen) {
    ChitchatView& window = open();
    tap("苹果园");
    step(0.2);
    // The expected words come from the same tip lookup that the game offers, so the test doesn't
    // depend on the level written in them. The lookup must return a value here, as it is
    // dereferenced.
    EXPECT_TRUE(showsText(*Util::getSystemOpenTip(SYSTEM_ID::APPLE_GARDEN)));
    EXPECT_EQ(window.selectedTab(), ChitchatConst::CHANNEL_WORLD);
    tap("私聊");
    tap("选择好友");
    step(0.2);
    EXPECT_TRUE(showsText(*Util::getSystemOpenTip(500)));
    EXPECT_FALSE(FRIEND_VIEW.isOpen());
}

TEST_F(ChatWindow, CountsFacesOnlyInLongTextsAndRefusesAnEighth) {
    // Six faces are 18 characters and count as 0, while seven are 21 and count as 7. In the third
    // text only #01 is a face, as 00, 24 and 30 lie outside the range. In the last a face takes
    // just two digits, so #23456 is the face #23 followed by plain digits.
    const struct {
        const char* text;
        int faces;
    } cases[] = {{"#01#02#03#04#05#06", 0},
                 {"#01#02#03#04#05#06#07", 7},
                 {"#00#24#30#01 这些不全是表情啊", 1},
                 {"#23#23456789012345678", 2}};
    for (const auto& each : cases) EXPECT_EQ(Chitchat::countFaces(each.text), each.faces) << each.text;

    ChitchatView& window = open();
    // With six faces in the box the count is still 0, so the seventh gets in. The box then counts
    // 7, and the eighth is turned away without touching the text.
    for (int face = 1; face <= 8; ++face) fw::sendStateEvent(ChitchatConst::STATE_EVENT.ADD_ITEMS, "#05");
    EXPECT_EQ(window.editBox().text(), "#05#05#05#05#05#05#05");
    EXPECT_TRUE(showsText("输入表情超过不能超过 7个！"));
}

TEST_F(ChatWindow, ShowsLinesNewestFirstWithTheFacesAndPairedColoursOfNamesAndOpensACardFromAName) {
    open();
    // The first name holds each case at once: #R and #n pair up and colour RED, #01 is a face, and
    // @e and #G have no partner. The older line is pushed first, so the order on screen has to
    // come from send_time.
    pushWorld(R"(chatmessage { id { high: 0 low: 9 } name: "#RRED#n#01@e#G" lv: 30 score: 1000 send_time: 10
                 param: "第一句" }
                 chatmessage { id { high: 0 low: 8 } name: "小雨" lv: 12 send_time: 20 param: "第二句#01" })");
    step(1);
    const auto lines = texts();
    const auto first =
        std::ranges::find_if(lines, [](const std::string& text) { return text.find("第二句") != text.npos; });
    const auto second =
        std::ranges::find_if(lines, [](const std::string& text) { return text.find("第一句") != text.npos; });
    ASSERT_NE(first, lines.end());
    ASSERT_NE(second, lines.end());
    EXPECT_LT(first, second) << "newest at the top";
    EXPECT_THAT(*second, HasSubstr(" RED@e#G：")) << "the face is drawn; an unpaired colour or a link end stays words";
    const auto red = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("RED"));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->textColor(), Common::UIStyle::fontColorByRichText(LCColor::RED)) << "a colour that pairs up shows";

    for (const char* name : {"小雨", "RED"}) {
        // Cleared for each name, so that the count of 1 belongs to this tap and the first name's
        // event can't stand in for the second's.
        clearEvents();
        tap(name);
        EXPECT_EQ(eventCount(GLOBAL_EVENT.CHECK_FRIEND_DETIAL), 1) << name;
    }
}

TEST_F(ChatWindow, ClosesWhileItsListsAreStillMakingRowsAndLeavesNothingRunning) {
    pushWorld(R"(chatmessage { id { high: 0 low: 9 } name: "小雨" lv: 12 send_time: 10 param: "第一句" }
                 chatmessage { id { high: 0 low: 8 } name: "小风" lv: 12 send_time: 20 param: "第二句" })");
    CHITCHAT_VIEW.open({});
    // The short steps leave both the world list and the private list partly built when the window
    // closes. A longer step would let them finish and the test would no longer reach that state.
    step(0.1);
    tap("私聊");
    step(0.1);
    CHITCHAT_VIEW.close();
    step(1);  // under the checked build, a row made for a gone panel is a use after free
    EXPECT_EQ(CHITCHAT_VIEW.find<ChitchatView>(), nullptr);
    // The lines were pushed before the first opening and aren't pushed again, so a new window has
    // to fill itself from what is kept outside the view.
    CHITCHAT_VIEW.open({});
    step(1);
    EXPECT_TRUE(showsText("第二句"));
}

TEST_F(ChatWindow, SendsPrivateLinesToTheChosenPartner) {
    open({.tabIndex = ChitchatConst::CHANNEL_CHAT});
    tap("发送");
    EXPECT_TRUE(showsText("请选择私聊对象"));
    // Opens the route a second time while the window is up: the arguments still take effect and
    // choose the partner, whose id is given as high 0 and low 33.
    CHITCHAT_VIEW.open({.tabIndex = ChitchatConst::CHANNEL_CHAT, .chaterInfo = Chitchat::ChaterInfo{{0, 33}, "晚风"}});
    step(0.5);
    EXPECT_TRUE(showsText("晚风"));
    write("在吗");
    tap("发送");
    step();
    ASSERT_THAT(sentLines(), ElementsAre(Line(3, "在吗")));
    EXPECT_EQ(sent<p18::cs_18001>()[0].user_id().low(), 33U);
}

// The device's clock reads noon, the server's 08:53: the player's own line is stamped by the server's clock, as the
// reply is, so the two list in the order they were said and show the same clock.
TEST_F(ChatWindow, APrivateLineAndItsReplyAreStampedAndListedByTheServersClock) {
    // Sets the server 11220 seconds behind the device: 12:00 less 3:07 is 08:53.
    const int serverNow = static_cast<int>(clock.now()) - (3 * 3600 + 7 * 60);
    signIn("server_now: " + std::to_string(serverNow));
    open({.tabIndex = ChitchatConst::CHANNEL_CHAT, .chaterInfo = Chitchat::ChaterInfo{{0, 33}, "晚风"}});
    write("在吗");
    tap("发送");
    // Twelve seconds put the two lines in a clear order, yet both stay within the minute 08:53, so
    // that text is expected twice.
    step(12);
    push<p18::sc_18001>("channel: 3 chatmessage { id { high: 0 low: 33 } name: '晚风' param: '在的' send_time: " +
                        std::to_string(serverNow + 12) + " }");
    step(1);
    const auto lines = texts();
    const auto place = [&](std::string_view words) {
        return std::ranges::find_if(lines, [&](const std::string& text) { return text.find(words) != text.npos; });
    };
    ASSERT_NE(place("在的"), lines.end());
    ASSERT_NE(place("在吗"), lines.end());
    EXPECT_LT(place("在的"), place("在吗")) << "the reply, said later, above";
    EXPECT_EQ(std::ranges::count(lines, "08:53"), 2) << "both on the server's clock";
    EXPECT_EQ(std::ranges::count(lines, "12:00"), 0) << "not the device's";
}

TEST_F(ChatWindow, MarksThePrivateTabWhileALineIsUnreadAndFollowsABattle) {
    ChitchatView& window = open();
    push<p18::sc_18001>(R"(channel: 3 chatmessage { id { high: 0 low: 44 } name: "晚风" param: "你好" })");
    step(0.6);
    EXPECT_TRUE(pilot::findOnScreen("util_notice_widget")) << "the private tab's mark";
    // Choosing the private tab isn't enough to read the line; the partner's row is tapped too, and
    // the mark is looked for only after that.
    tap("私聊");
    step(1);
    tap("晚风");
    step(1);
    EXPECT_FALSE(pilot::findOnScreen("util_notice_widget")) << "read once shown";

    const pf::Node* home = window.getLayer()->parent();
    // No step follows the assignment, so the window has to move to its other parent within the
    // change of state itself. At the end of the battle it must return to the very same node with
    // its tab unchanged.
    worldStatus().inBattle = BattleState::STATE_FIGHTING;
    EXPECT_NE(window.getLayer()->parent(), home);
    worldStatus().inBattle = BattleState::STATE_END;
    EXPECT_EQ(window.getLayer()->parent(), home);
    EXPECT_EQ(window.selectedTab(), ChitchatConst::CHANNEL_CHAT);
}

TEST_F(ChatWindow, APartnersUnreadMarksLeaveTheNameClear) {
    open({.tabIndex = ChitchatConst::CHANNEL_CHAT, .chaterInfo = Chitchat::ChaterInfo{{0, 33}, "晚风"}});
    // The sender is 44 while the chosen partner is 33, so the line stays unread and its row keeps
    // both the count and the mark.
    push<p18::sc_18001>(R"(channel: 3 chatmessage { id { high: 0 low: 44 } name: "苍穹之翼" param: "你好" })");
    step(1);
    const auto row = pilot::findOnScreen("苍穹之翼");
    ASSERT_TRUE(row);
    // The name label sits two levels below its row's item, and the count and the mark are looked
    // up from that item.
    const pf::Node& item = *row->parent()->parent();
    const auto count = item.findChild<pf::Widget>("chatitem/countbg");
    const auto mark = item.findChild<pf::Node>("util_notice_widget");
    // Both must be present and the count visible, or the checks below would say nothing about what
    // overlaps the name.
    ASSERT_TRUE(count && count->isVisible() && mark && !mark->children().empty());
    const pf::Rect name = row->worldBox();
    EXPECT_FALSE(count->worldBox().intersects(name));
    // An effect stands at its centre.
    const pf::Node& effect = *mark->children().front();
    // The box's origin is therefore the middle of the drawing, and half the size is taken off to
    // get its corner. An effect 40 wide at x = 100 covers 80 to 120, so its right edge is 120 and
    // not 140.
    const pf::Rect drawn(effect.worldBox().origin() - pf::Vec2(effect.width(), effect.height()) / 2, effect.size());
    EXPECT_LT(drawn.right(), name.x) << "the mark keeps to the head";
}

TEST_F(ChatWindow, AddsATappedFaceToTheInput) {
    ChitchatView& window = open();
    tap("functionbtn");
    step(0.5);
    tap("face05");
    tap("face23");
    EXPECT_EQ(window.editBox().text(), "#05#23");
}

// Only Android records; there the voice switch leads to the talk button, and a line held for two seconds goes out
// with its recording on the tab's channel.
TEST_F(ChatWindow, OnAndroidALineHeldOnTheTalkButtonIsSentWithItsRecording) {
    open();
    EXPECT_FALSE(pilot::findOnScreen("editbox_panel/voice_input")) << "the desktop records nothing";
    CHITCHAT_VIEW.close();
    step();

    const auto phone = std::make_shared<test::ScriptedPhone>();
    // The phone is put in while the window is closed, so the window opened next is built with
    // recording available and shows the voice switch.
    shell.phone = phone;
    open({.tabIndex = ChitchatConst::CHANNEL_TEAM});
    tap("voice_input");
    const auto talk = pilot::findOnScreen("voice_panel/btn_layer/btn_send_voice");
    ASSERT_TRUE(talk);
    // Press and release use one point taken beforehand. A finger that had slid up would ask for
    // the recording to be cancelled.
    const pf::Vec2 at = talk->worldBox().center();
    pilot::pressAt(at);
    step(2);
    pilot::releaseAt(at);
    EXPECT_THAT(phone->calls, testing::Contains("stopRecord"));

    // The third argument of startRecord is the path to record to. The part after the last slash is
    // the file name; with no slash, npos + 1 wraps to 0 and the whole string is kept.
    const std::string& file = std::get<std::string>(phone->arguments.at("startRecord").at(2));
    const std::string name = file.substr(file.rfind('/') + 1);
    auto& speech = fw::SpeechPlugin::getInstance();
    speech.createSpeechFolder(name);
    // The scripted phone records no sound, so the test writes the file itself. It has to exist
    // before the answer below, as its bytes go out with the line.
    ASSERT_TRUE(speech.writeRecordFileBinary(name, "amr"));
    phone->answer("startRecord", 0, "集合了");
    step();
    // The local variable hides the fixture's method of the same name from this point on, hence the
    // call through this.
    const auto sent = this->sent<p18::cs_18001>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].channel(), 4u) << "the team tab's wire channel";
    EXPECT_EQ(sent[0].msg(), "集合了");
    EXPECT_EQ(sent[0].voice_bytes(), "amr");
    EXPECT_EQ(sent[0].length(), 2);
}

// The overlay may first be asked for either look: a finger can be 100 points up by its first move.
TEST_F(ChatWindow, TheRecordingOverlayShowsTheLookAskedForFirst) {
    using Chitchat::ChatRecordView;
    open();
    auto& overlay = ChatRecordView::getInstance();
    for (const auto look : {ChatRecordView::CANCEL, ChatRecordView::RECORD}) {
        overlay.show(look);
        EXPECT_EQ(showsText("松开手指，取消发送"), look == ChatRecordView::CANCEL);
        EXPECT_EQ(showsText("手指上滑，取消发送"), look == ChatRecordView::RECORD);
        // The overlay is a single shared object, so it is finalized to make the next look again
        // the first one asked for.
        overlay.finalize();
    }
}

}  // namespace
}  // namespace gm
