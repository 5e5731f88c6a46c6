/*
 * Drives the chat as a server and a player would: messages are pushed in the text format, lines
 * are said through the proxy, and the lists, queues, unread counts, sent messages, toasts and
 * files that result are read back. The channels' lists hold the newest line first, while the short
 * recent list ends with it. Order matters in many tests, because a current partner is spared when
 * others go, and a voice or a head is kept only if it was asked for before its answer came. Time
 * passes only where a test steps it, which ends the waits for repeats, redraws and offline lines.
 */
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "framework/cache_manager.h"
#include "framework/util/strings.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "model/chitchat/chitchat_routes.h"
#include "model/core/game_server_data_proxy.h"
#include "model/core/global_events.h"
#include "model/core/head_plugin.h"
#include "model/core/markup.h"
#include "model/core/received_text.h"
#include "model/core/speech_plugin.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/friend/friend_data_proxy.h"
#include "platform/io/file_system.h"
#include "platform/render/image.h"
#include "protocol/p18.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace Chitchat;

// The constructor asks for the network side before a test pushes its first message. The proxy is
// fetched anew on each use and not held in a member, so the helpers still work after a restart
// within a test.
class Chat : public test::ModelTest {
protected:
    Chat() { chat().net(); }

    static ChitchatDataProxy& chat() { return fw::getDataProxy<ChitchatDataProxy>(); }

    // The extra fields are pasted into the record as they are and replace the default words: with
    // only a voice id given, the line has no words at all. The sender is the low half of the id
    // and also makes the name, so 7 is called p7.
    void hear(int channel, int sender, const std::string& fields = "param: 'hi'") {
        push<p18::sc_18001>(formatText("channel: %d chatmessage { id {high: 0 low: %d} name: 'p%d' %s }",
                                       {channel, sender, sender, fields}));
    }

    static std::filesystem::path headFolder() {
        return std::filesystem::path(fw::Runtime::current().files().writablePath()) / "head";
    }

    /// A small white picture, escaped for the text format.
    std::string escapedPng() const {
        const std::string file = fw::Runtime::current().files().writablePath() + "/p.png";
        pf::savePng({4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)}, file);
        std::string escaped;
        const std::string bytes = *pf::readFile(file);
        // Three octal digits for each byte, so 10 becomes \012. Quotes and zeros then cannot break
        // the quoted string, and with fewer digits a digit that follows could be read as part of
        // the escape.
        for (const unsigned char byte : bytes) escaped += fmt::format("\\{:03o}", byte);
        return escaped;
    }

    // Sends as the player does, through the filter and the check for repeats. The step afterwards
    // counts as passed time too, on top of the steps that a test takes itself.
    void say(int channel, const std::string& words, std::optional<ChatVoice> voice = {}) {
        chat().fiterAndSendMessage(channel, words, std::move(voice));
        step();
    }
};

TEST_F(Chat, APlayersWordsAreLiteralButTheSystemsLinksWork) {
    // The link goes but its caption stays, so the words begin with "tap", and the underline leaves
    // just "me". The example address shows that a plain @ is no link.
    hear(1, 7, "param: '@U@@@7_evil_@tap@e <underline id=1>me</underline> #R#01 a@example.com' job: 8");
    const ChatLine line = *chat().worldMessageList->front();
    EXPECT_EQ(line.content,
              escapeMarkup("tap me #R#01 a@example.com", {.faces = true, .colors = true, .breaks = true}));
    EXPECT_EQ(line.unionJob, "会长");

    chat().net().sendLocalSystemMessage(WIRE_CHANNEL::TEAM, "@U@@@2_5@join@e");
    EXPECT_EQ(chat().teamMessageList->front()->content, "@U@@@2_5@join@e");
    // Channel 6 takes no local line, so the recent list stays at the two filed before, one of the
    // world and one of the team.
    chat().net().sendLocalSystemMessage(6, "nowhere");
    EXPECT_EQ(chat().getRecentReceiveMsgList().size(), 2u);
}

TEST_F(Chat, ALocalSystemLineTakesTheServersClockSoThatItFilesAmongTheServersLines) {
    const std::int64_t now = Util::getDeviceTime();
    // With the server 600 ahead, a line stamped by the device would read now and sort below the
    // one sent at now + 599. Stamped by the server's clock it reads now + 600 and comes first.
    fw::getDataProxy<GameServer::GameServerDataProxy>().updateDeltaTime(now + 600);
    hear(1, 7, formatText("send_time: %d", {static_cast<int>(now + 599)}));
    chat().net().sendLocalSystemMessage(WIRE_CHANNEL::WORLD, "公告");
    const ChatLines& lines = chat().worldMessageList();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->content, "公告") << "newer than the server's line, though the device's clock is behind it";
    EXPECT_EQ(lines[0]->sendTime, now + 600);
}

TEST_F(Chat, ASystemTextsParametersLoseTheirLinksAndKeepFacesAndColoursAsAPlayersWordsDo) {
    // Half a link in a parameter, nested so that stripping whole links leaves a whole one behind.
    push<p18::sc_18001>(R"(channel: 1 chatmessage { msgid: 18101
                           param: "#n@@U@a@b@c@U@1@2@7_http://evil.test/x@CLICKME@e@e#G#RRED#n#01<underline>" })");
    const std::string content = chat().worldMessageList->front()->content;
    for (const char* markup : {"@U@", "@e", "<underline"}) {
        EXPECT_EQ(content.find(markup), std::string::npos) << markup << " is live in " << content;
    }
    // The one #n closes the nearest colour before it, #R, so #G is left without an end and turns
    // into plain characters.
    EXPECT_THAT(content, testing::HasSubstr(escapeMarkup("#G") + "#RRED#n#01<")) << "faces and paired colours stay";

    hear(1, 7, "param: '#Rred#n<br>next'");
    EXPECT_EQ(chat().worldMessageList->front()->content, "#Rred#n<br>next");
}

// A stray #n in a parameter would end the text's #G too early, and a colour left open would use up
// the #n that belongs to #G. So only a colour that is closed within the parameter stays live; in
// the last case the #n pairs with #B, and #R becomes literal.
TEST_F(Chat, AParametersColoursStayInsideItSoThatTheTextsOwnColourHolds) {
    // The text is "欢迎冒险者 #G%s/#1##n 来到星岚大陆！".
    const std::pair<const char*, std::string> cases[] = {
        {"#Rx#n", "#Rx#n"},
        {"a#nb", "a" + escapeMarkup("#n") + "b"},
        {"#Ry", escapeMarkup("#R") + "y"},
        {"#Ra#Bb#nc", escapeMarkup("#R") + "a#Bb#nc"},
    };
    for (const auto& [parameter, filled] : cases) {
        push<p18::sc_18001>(std::string("channel: 1 chatmessage { msgid: 90001 param: '") + parameter + "' }");
        EXPECT_EQ(chat().worldMessageList->front()->content, "欢迎冒险者 #G" + filled + "#n 来到星岚大陆！")
            << parameter;
    }
}

TEST_F(Chat, AnUnknownTextOrAnEmptyLineDoesNotStopTheOthers) {
    push<p18::sc_18001>("channel: 2 chatmessage {msgid: 987654} chatmessage {job: 1} chatmessage {param: 'last'}");
    expectReport("987654");
    // All three are filed, the last to come in front. The unknown text leaves a report but still
    // takes its place, and job 1 gives an empty title where 8 gave one above.
    ASSERT_EQ(chat().unionMessageList->size(), 3u);
    EXPECT_EQ(chat().unionMessageList()[0]->content, "last");
    EXPECT_EQ(chat().unionMessageList()[1]->unionJob, "");
}

TEST_F(Chat, KeepsTheNewestLinesAndRedrawsTheBarOnce) {
    int redraws = 0;
    const auto watch = chat().recentReceiveMsgList.observe([&] { ++redraws; });
    for (int time = 101; time <= 151; ++time) hear(1, 7, formatText("send_time: %d", {time}));
    // Of the times 101 to 151 the list has already dropped 101 to stay at 50. This late line with
    // an old time costs it 102 as well and files last, which leaves 103 just before it.
    hear(1, 7, "send_time: 5");
    const ChatLines& lines = chat().worldMessageList;
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0]->sendTime, 151);
    EXPECT_EQ(lines[48]->sendTime, 103);
    EXPECT_EQ(lines[49]->sendTime, 5);
    EXPECT_EQ(chat().getRecentReceiveMsgList().size(), 5u);
    EXPECT_EQ(chat().getRecentReceiveMsgList().back()->sendTime, 151);
    // The bar's redraw is put off and gathers what came in meanwhile, so 52 lines make one redraw,
    // and only after time has passed.
    step(2);
    EXPECT_EQ(redraws, 1);
}

// A message of many lines, such as a frame full of world lines, announces each list once, so that an open chat
// window redraws once for it.
TEST_F(Chat, AMessageOfManyLinesAnnouncesEachListOnce) {
    int world = 0, conversations = 0, unread = 0;
    const auto watchWorld = chat().worldMessageList.observe([&] { ++world; });
    const auto watchConversations = chat().privateMessageList.observe([&] { ++conversations; });
    const auto watchUnread = chat().unreadMsgCount.observe([&] { ++unread; });
    std::string lines;
    for (int sender = 1; sender <= 300; ++sender)
        lines += formatText(" chatmessage { id {low: %d} param: 'x' }", {sender});
    // The channel stands once for the whole message, so its 300 lines are filed together. On the
    // private channel each sender opens a conversation of its own, and still the list of
    // conversations and the unread counts announce once.
    push<p18::sc_18001>("channel: 1" + lines);
    push<p18::sc_18001>("channel: 3" + lines);
    EXPECT_EQ(chat().worldMessageList->size(), 50u);
    EXPECT_EQ(world, 1);
    EXPECT_EQ(conversations, 1);
    EXPECT_EQ(unread, 1);
    hear(1, 7);
    EXPECT_EQ(world, 2) << "a single line announces at once";
}

TEST_F(Chat, DropsBlockedWorldAndPrivateLinesAndThoseOfALockedGarden) {
    fw::getDataProxy<Friend::FriendDataProxy>().addToBlackList({{0, 7}});
    // Sender 7 is blocked and the garden, channel 5, has not been opened, so only channels 2 and 4
    // come through: a block does not silence anybody in the union or the team.
    for (int channel = 1; channel <= 6; ++channel) hear(channel, 7);
    std::vector<int> heard;
    for (const auto& line : chat().getRecentReceiveMsgList()) heard.push_back(line->type);
    EXPECT_THAT(heard, ElementsAre(WIRE_CHANNEL::UNION, WIRE_CHANNEL::TEAM));
}

TEST_F(Chat, CountsUnreadLinesOfTheLastEightPartners) {
    for (int sender : {1, 2, 3, 4, 5, 6, 7, 8, 9, 2}) hear(3, sender);
    // This refers to the live list, so the checks further down see later changes through it. The
    // ninth sender pushed out p1, and the second line of p2 moved it from the last place to the
    // front.
    const auto& partners = chat().privateUnreadMsgCount();
    ASSERT_EQ(partners.size(), 8u);
    EXPECT_EQ(partners[0].name, "p2");
    EXPECT_EQ(partners[0].count, 2);
    // The index counts from 1, and 0 means that the partner is not listed.
    EXPECT_EQ(chat().getChaterIndex(ChaterInfo{{0, 1}}), 0);

    // Choosing p5 brings it to the front with its one unread line. While the window is closed even
    // the current partner's lines count, which makes two; once it is open, the next line clears
    // the count.
    chat().addToFriendList({0, 5}, "p5");
    hear(3, 5);
    EXPECT_EQ(partners[0].count, 2);
    CHITCHAT_VIEW.open();
    hear(3, 5);
    EXPECT_EQ(partners[0].count, 0);
    // Index 1 is the front partner, p5. Its three lines are all kept, though none is unread any
    // more.
    EXPECT_EQ(chat().getChatMessageCount(1), 3);
}

// Far more senders than the window can list keep the conversations of the listed and current partners and the most
// recent others; the longest idle goes first.
TEST_F(Chat, KeepsTheConversationsOfThePartnersAndTheMostRecentOthers) {
    chat().addToFriendList({0, 1}, "current");
    hear(3, 1);
    hear(3, 2);
    hear(3, 3);
    // Together with the first three this makes two conversations more than the limit. Sender 1 is
    // the current partner and is spared, so 2 and 3 go, and 4 is left as the longest idle.
    for (int sender = 4; sender <= 2 + int(ChitchatDataProxy::MOST_CONVERSATIONS); ++sender) hear(3, sender);
    EXPECT_THAT(chat().getChatMessage({0, 1}), testing::SizeIs(1)) << "the current partner's stays";
    EXPECT_THAT(chat().getChatMessage({0, 2}), IsEmpty()) << "the longest idle";
    EXPECT_THAT(chat().getChatMessage({0, 3}), IsEmpty());
    EXPECT_THAT(chat().getChatMessage({0, 4}), testing::SizeIs(1));
    hear(3, 4);
    // A new sender costs one more conversation. Since 4 has just been renewed, it is the turn of
    // 5.
    hear(3, 203);
    EXPECT_THAT(chat().getChatMessage({0, 4}), testing::SizeIs(2)) << "a new line makes it the most recent";
    EXPECT_THAT(chat().getChatMessage({0, 5}), IsEmpty());
}

TEST_F(Chat, RefusesRepeatsWithinAWindowThatDoesNotRestart) {
    say(1, "甲");
    step(2);
    // Refused, because spaces around the words do not make them new.
    say(1, " 甲 ");
    step(2);
    say(1, "乙");
    step(1.2);
    // This comes over 5.2 seconds after the first line, when the window that line opened is over.
    // Had the other words opened a new one, this repeat would be refused, as it follows them by
    // little more than a second.
    say(1, "乙");
    EXPECT_THAT(shown.toasts, ElementsAre("不可发送重复内容"));
    EXPECT_THAT(sentIds(), ElementsAre(18001, 18001, 18001));
    // A world line is not filed when it is sent, unlike the team's and private lines in the tests
    // below.
    EXPECT_THAT(chat().worldMessageList(), IsEmpty());
}

TEST_F(Chat, MasksATextButWithholdsAVoice) {
    say(4, "a&b");
    // Masking the words would leave the recording as it was, so a voice whose words the filter
    // touches is neither sent nor filed. The plain line before it goes out with a star instead.
    say(4, "c&d", ChatVoice{"77", "amr", 3});
    say(4, "ok", ChatVoice{"78", "amr", 3});
    EXPECT_THAT(
        sentTexts<p18::cs_18001>(),
        ElementsAre(R"(channel: 4 msg: "a*b")", R"(channel: 4 msg: "ok" voice_id: 78 voice_bytes: "amr" length: 3)"));
    ASSERT_EQ(chat().teamMessageList->size(), 2u);
    EXPECT_EQ(chat().teamMessageList->front()->sendTime, Util::getServerTime());
}

TEST_F(Chat, APrivateLineNeedsAPartner) {
    say(3, "甲");
    EXPECT_THAT(sentIds(), IsEmpty());
    chat().addToFriendList({0, 5}, "p5");
    say(3, "乙");
    // The current partner gives the address, and the line is filed in that conversation without
    // waiting for an answer.
    EXPECT_EQ(lastSent<p18::cs_18001>().user_id().low(), 5u);
    EXPECT_EQ(chat().getChatMessage({0, 5}).size(), 1u);
}

TEST_F(Chat, SpeaksAndPlaysOnlyLinesThatComeAfterTheOfflineOnes) {
    player().level = 25;
    chat().currentNetworkStatus = NETWORK_STATUS_WIFI;
    sendGlobalEvent(GLOBAL_EVENT.CHITCHAT_GET_OFF_LINE_MSG);
    EXPECT_THAT(sentIds(), ElementsAre(18000));
    hear(1, 7, "voice_id: 1");
    // Lines that come within about 30 seconds of asking for the offline ones are taken for offline
    // lines, so voice 1 is not queued and voice 2 is.
    step(30.1);
    hear(1, 7, "voice_id: 2");
    // 1001 is the player's own id, and one's own voice is not played back.
    hear(2, 1001, "voice_id: 3");
    // This switch stops the union's voice 4 but not the team's voice 5, which has a switch of its
    // own.
    chat().setAutoPlayAllSound(false);
    hear(2, 7, "voice_id: 4");
    hear(4, 7, "voice_id: 5");
    // With the kind of network unknown, nothing more is queued, not even for the team.
    chat().currentNetworkStatus.reset();
    hear(4, 7, "voice_id: 6");

    std::vector<int> queued;
    for (const auto& line : chat().voiceMessageList()) queued.push_back(*line->voiceId);
    EXPECT_THAT(queued, ElementsAre(2, 5));
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.CHARACTER_ADD_CHAT), 1);
}

TEST_F(Chat, WakesTheMainScreenOnlyForTheFirstQueuedBroadcast) {
    for (int type : {3, 3, 4, 5, 8}) push<p18::sc_18002>(formatText("type: %d msgid: 9 params: 'x'", {type}));
    // The second type 3 finds a broadcast already waiting and just joins the queue. The screen is
    // woken when the queue stops being empty, so whoever shows them has to go on until it is empty
    // again.
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.SCROLL_BROADCAST_MESSAGE), 1);
    EXPECT_EQ(chat().scrollBroadCastQueue.size(), 2u);
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.TIP_BROADCAST_MESSAGE), 1);
    EXPECT_THAT(events(MAIN_STATE_EVENT.FLOATING_TEXT_MESSAGE).at(0).params, ElementsAre("x"));
}

// A flood of broadcasts keeps the one on screen and the newest behind it; the oldest waiting ones go.
TEST_F(Chat, ABroadcastQueueKeepsItsFrontAndTheNewest) {
    for (int id = 1; id <= 250; ++id) push<p18::sc_18002>(formatText("type: 3 msgid: %d", {id}));
    const auto& queue = chat().scrollBroadCastQueue;
    ASSERT_EQ(queue.size(), ChitchatDataProxy::MOST_QUEUED_BROADCASTS);
    EXPECT_EQ(queue.front().msgid, 1);
    // Broadcasts 2 to 151 went. The 99 from 152 to 250 and the spared first one make 100.
    EXPECT_EQ(queue[1].msgid, 152);
    EXPECT_EQ(queue.back().msgid, 250);
    EXPECT_EQ(eventCount(MAIN_STATE_EVENT.SCROLL_BROADCAST_MESSAGE), 1);
}

/// A text of `bytes` bytes or so of three-byte characters, one byte off their grid.
std::string wideText(std::size_t bytes) {
    // The single byte in front makes the wide characters start at 1, 4, 7 and so on, so a cut at a
    // multiple of three would fall inside one. For 1000 bytes this gives 1 + 333 * 3 = 1000.
    return "a" + fw::repeats("岚", static_cast<int>(bytes / 3));
}

// A server may hand on lines of any length: each is cut, at a character's start, at a length that no real line
// reaches, so that what the chat keeps stays bounded.
TEST_F(Chat, LinesNamesAndBroadcastsLongerThanAnyRealOneAreCut) {
    const std::string words = wideText(20 * 1024);  // two of them fit in a packet
    p18::sc_18001 line;
    line.set_channel(WIRE_CHANNEL::PRIVATE);
    auto& record = *line.add_chatmessage();
    Id64{0, 7}.writeTo(*record.mutable_id());
    record.set_name(wideText(1000));
    record.set_short_name(wideText(1000));
    record.add_param(words);
    push(line);
    line.set_channel(WIRE_CHANNEL::WORLD);
    record.clear_id();  // the system's
    record.set_msgid(0);
    push(line);
    // Now the same words arrive twice as parameters of a system text, a different path from the
    // plain line before, and the result must keep to the same bounds.
    record.set_msgid(18101);
    record.add_param(words);
    push(line);

    const auto kept = chat().getChatMessage({0, 7});
    ASSERT_EQ(kept.size(), 1u);
    const auto system = chat().worldMessageList();
    ASSERT_EQ(system.size(), 2u);
    for (const auto& each : {kept[0], system[0], system[1]}) {
        EXPECT_LE(each->content.size(), 2 * Util::MOST_RECEIVED_LINE_BYTES) << each->content.substr(0, 40);
        // The lower bound shows that the line was cut and not dropped; the 3 allows for a wide
        // character that no longer fitted whole.
        EXPECT_GE(each->content.size(), Util::MOST_RECEIVED_LINE_BYTES - 3);
        EXPECT_EQ(fw::utfLen(each->content), fw::characters(each->content).size()) << "whole characters";
        EXPECT_LE(each->nickName.size(), Util::MOST_RECEIVED_NAME_BYTES);
        EXPECT_LE(each->unionShortName->size(), Util::MOST_RECEIVED_NAME_BYTES);
    }

    p18::sc_18002 broadcast;
    broadcast.set_type(3);
    broadcast.set_msgid(9);
    for (int i = 0; i < 3; ++i) broadcast.add_params(words);
    push(broadcast);
    // The limit holds for all parameters of a broadcast together, so the sum is checked: three
    // that each kept to it could still add up to three times as much.
    std::size_t bytes = 0;
    for (const auto& each : chat().scrollBroadCastQueue.front().params) bytes += each.size();
    EXPECT_LE(bytes, Util::MOST_RECEIVED_LINE_BYTES);
}

// A server's stream of voices would grow the queue without end while one plays: the oldest waiting one goes.
TEST_F(Chat, TheVoiceQueueKeepsTheNewest) {
    for (int voice = 1; voice <= 60; ++voice) {
        chat().pushVoiceMessageList(std::make_shared<ChatLine>(ChatLine{.voiceId = voice}));
    }
    ASSERT_EQ(chat().voiceMessageList().size(), ChitchatDataProxy::MOST_QUEUED_VOICES);
    // Of 60 voices the first ten went, which leaves 11 to 60. The front is not spared here, as it
    // is with the broadcasts.
    EXPECT_EQ(chat().voiceMessageList().front()->voiceId, 11);
    EXPECT_EQ(chat().voiceMessageList().back()->voiceId, 60);
}

TEST_F(Chat, TheSettingsAndThirtyGardenLinesSurviveARestart) {
    // Without this the garden's lines would be dropped on arrival and there would be nothing to
    // store.
    openSystems({SYSTEM_ID::APPLE_GARDEN});
    for (int time = 1; time <= 45; ++time) hear(5, 7, formatText("send_time: %d para: 2 param: 'hi'", {time}));
    chat().setAutoPlayTeamSound(false);
    restart();
    // After the restart only what was written to the cache is left. It has to be opened for the
    // player's id before the chat reads its data from it.
    fw::CacheManager::getInstance().init(Id64{0, 1001});
    chat().getData();
    ASSERT_EQ(chat().appleMessageList->size(), 30u);
    const ChatLine& newest = *chat().appleMessageList->front();
    EXPECT_EQ(newest.sendTime, 45);
    EXPECT_EQ(newest.roleId.low, 7u);
    EXPECT_EQ(newest.para, 2);
    // A field that the line never had comes back unset and not as 0.
    EXPECT_EQ(newest.level, std::nullopt);
    EXPECT_TRUE(chat().autoPlayAllSound());
    EXPECT_FALSE(chat().autoPlayTeamSound());
}

TEST_F(Chat, AConversationThatStaysOpenIsNotPushedOutOfThePartners) {
    chat().addToFriendList({0, 100}, "current");
    // The open conversation holds one of the eight places, so only seven senders, 10 down to 4,
    // fit beside it.
    for (int sender = 1; sender <= 10; ++sender) hear(3, sender);
    const auto& partners = chat().privateUnreadMsgCount();
    ASSERT_EQ(partners.size(), 8u);
    EXPECT_EQ(chat().getChaterIndex(ChaterInfo{{0, 100}}), 8) << "still listed, at the end";
    EXPECT_EQ(partners[0].name, "p10");

    chat().addToFriendList({0, 200}, "chosen");
    EXPECT_EQ(chat().getChaterIndex(ChaterInfo{{0, 100}}), 0)
        << "a partner chosen in its place takes the open conversation: the least recent one goes";
    EXPECT_EQ(partners.size(), 8u);
    EXPECT_EQ(partners[0].name, "chosen");
    // The place for the new partner came from 100, which is no longer spared once 200 is the
    // current one, so p4 keeps its own.
    EXPECT_EQ(partners[7].name, "p4");
}

TEST_F(Chat, TwoSendersVoicesHaveNamesAndLengthsOfTheirOwn) {
    EXPECT_NE(voiceFileName({0, 2}, 300), voiceFileName({1, 1}, 300)) << "their halves add up to the same";
    // Simply joining the digits would give 0123 for both.
    EXPECT_NE(voiceFileName({0, 12}, 3), voiceFileName({0, 1}, 23));
    // The largest halves and a negative voice id still give digits only, without a minus sign.
    EXPECT_TRUE(
        std::ranges::all_of(voiceFileName({4294967295, 4294967295}, -5), [](char c) { return c >= '0' && c <= '9'; }));
    // Both voices have the number 300, so the lengths must be kept by sender and number together.
    chat().addRecordTimeList({0, 2}, 300, 4);
    chat().addRecordTimeList({1, 1}, 300, 9);
    EXPECT_EQ(chat().getRecordTime({0, 2}, 300), 4);
    EXPECT_EQ(chat().getRecordTime({1, 1}, 300), 9);
}

TEST_F(Chat, StoresVoicesUnderANumberAndFallsBackToTheCareersHead) {
    push<p18::sc_18004>("result: 1");
    EXPECT_THAT(shown.toasts, ElementsAre("没有这个录音文件惹~~！"));
    // The answer is matched to this request by user and voice, so without it the bytes would not
    // be stored. The high half is the largest that 32 unsigned bits hold, and it must reach the
    // file name whole.
    chat().net().send18004({.channelid = 1, .userid = {4294967295, 1}, .voiceid = 4});
    push<p18::sc_18004>("result: 2 user_id {high: 4294967295 low: 1} voice_id: 4 voice_bytes: 'amr'");
    EXPECT_EQ(fw::SpeechPlugin::getInstance().getRecordFileBinary(voiceFileName({4294967295, 1}, 4)), "amr");

    fw::HeadPlugin::getInstance().requestHead({0, 7});
    // These bytes are no picture, so the career and sex that come with them are kept as the head
    // instead.
    push<p18::sc_18006>("user_id {high: 0 low: 7} career: 4 sex: 2 head_bytes: 'no picture'");
    EXPECT_EQ(fw::HeadPlugin::getInstance().checkHead({0, 7}), fw::HeadPlugin::Head(CareerSex{4, 2}));
}

TEST_F(Chat, StoresOnlyTheHeadsItAskedForAndOnceEach) {
    auto& heads = fw::HeadPlugin::getInstance();
    const std::string answer = "user_id {high: 0 low: 7} head_bytes: '" + escapedPng() + "'";
    push<p18::sc_18006>(answer);
    EXPECT_EQ(heads.checkHead({0, 7}), std::nullopt);
    // An answer nobody asked for does not even create the folder.
    EXPECT_FALSE(std::filesystem::exists(headFolder()));

    heads.requestHead({0, 7});
    push<p18::sc_18006>(answer);
    ASSERT_TRUE(heads.checkHead({0, 7}));
    // The stored head is removed first, otherwise it would hide whether the second answer had been
    // stored. The request was used up by the first answer, so nothing comes back.
    heads.delHead({0, 7});
    push<p18::sc_18006>(answer);
    EXPECT_EQ(heads.checkHead({0, 7}), std::nullopt) << "answered once";
}

TEST_F(Chat, WritesOnlyTheVoicesItAskedForAndOnceEach) {
    const auto& speech = fw::SpeechPlugin::getInstance();
    push<p18::sc_18004>("user_id {high: 0 low: 7} voice_id: 5 voice_bytes: 'pushed'");
    EXPECT_FALSE(speech.isRecordFileExist(voiceFileName({0, 7}, 5)));

    chat().net().send18004({.channelid = 1, .userid = {0, 7}, .voiceid = 5});
    push<p18::sc_18004>("user_id {high: 0 low: 7} voice_id: 5 voice_bytes: 'asked'");
    // The second answer must not overwrite the file that the first one wrote.
    push<p18::sc_18004>("user_id {high: 0 low: 7} voice_id: 5 voice_bytes: 'again'");
    EXPECT_EQ(speech.getRecordFileBinary(voiceFileName({0, 7}, 5)), "asked");
}

TEST_F(Chat, TheVoiceFolderLetsTheOldestGoWhenItIsFull) {
    namespace fs = std::filesystem;
    const auto& speech = fw::SpeechPlugin::getInstance();
    const auto stored = [&](const std::string& name) {
        const fs::path file = *speech.recordFilePath(name);
        // The folder is made here because no voice has been stored yet in this test.
        fs::create_directories(file.parent_path());
        return file;
    };
    const fs::path oldest = stored("1"), older = stored("2");
    for (const auto& [file, megabytes] : {std::pair{oldest, 10}, {older, 6}}) {
        std::ofstream(file).put('x');
        fs::resize_file(file, megabytes << 20);  // sparse, so it costs no writing
    }
    // Both files were written moments apart and could carry the same time, so the order of age is
    // set by hand.
    fs::last_write_time(oldest, fs::last_write_time(older) - std::chrono::hours(2));

    chat().net().send18004({.channelid = 1, .userid = {0, 7}, .voiceid = 5});
    // The 10 and 6 megabytes are too much together once the new voice comes. Removing the older
    // file is enough, so the one of 6 megabytes stays beside the new one.
    push<p18::sc_18004>("user_id {high: 0 low: 7} voice_id: 5 voice_bytes: 'new'");
    EXPECT_FALSE(fs::exists(oldest));
    EXPECT_TRUE(fs::exists(older));
    EXPECT_EQ(speech.getRecordFileBinary(voiceFileName({0, 7}, 5)), "new");
}

}  // namespace
}  // namespace gm
